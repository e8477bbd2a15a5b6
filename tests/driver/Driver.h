#pragma once

#include "app/Game.h"

#include <QAnimationDriver>
#include <QQuickItem>

namespace korvi::driver {

/// A request cannot be carried out; the message becomes the reply's "error".
struct Refusal : std::runtime_error {
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The whole game on a virtual clock.
class Driver : private QAnimationDriver {
public:
    explicit Driver(const Options& options);

    Json answer(const Json& request);

    /// Plays one frame of 1/60 s, once every answer from outside is in.
    void frame();
    /// The processor milliseconds that each `Engine::tick` took since the last call: the game's logic, without the
    /// drawing. The first call starts counting.
    std::vector<double> takeTickTimes() {
        return std::exchange(tickTimes_, std::vector<double>{}).value_or(std::vector<double>{});
    }
    /// Lets what the player just did reach the game, without letting time pass, and then waits for the answers from
    /// outside unless told not to.
    void deliverInput(bool awaitAnswers = true);
    ui::GameWindow& window() { return game_.window(); }
    /// Draws and presents one frame, as the game itself does after every tick.
    void drawWindow();
    /// The laid-out items on view; those that are fading out do not count.
    std::vector<QQuickItem*> shownItems();
    /// In window pixels from the upper left.
    void movePointer(QPointF position, bool down);

private:
    qint64 elapsed() const override { return static_cast<qint64>(static_cast<double>(frames_) * 1000 / 60); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    Game game_;
    qint64 frames_ = 0;
    std::optional<std::vector<double>> tickTimes_;
    bool pointerDown_ = false;
};

/// Adds a request: `const Command shoot("shoot", handler);` at file scope. The handler may add to the reply.
struct Command {
    using Handler = void (*)(Driver& driver, const Json& request, Json& reply);
    Command(const char* name, Handler handler);
};

/// Adds fields to the reply of "look", in the same way.
struct LookFields {
    using Handler = void (*)(Driver& driver, Json& reply);
    explicit LookFields(Handler handler);
};

template <class T>
T argument(const Json& request, const char* name) {
    const auto value = jsonField<std::optional<T>>(request, name);
    if (!value) throw Refusal(QString("\"%1\" is missing or of the wrong type").arg(name));
    return *value;
}

} // namespace korvi::driver
