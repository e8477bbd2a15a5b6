#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <deque>

namespace korvi::ui {

/// One row of a scene's navigation table. The first row that fits is taken.
struct Route {
    static constexpr const char* anywhere = "*"; // as `from`
    static constexpr const char* back = "<";     // as `to`

    QString from;
    /// A button's dotted name, or the name of an event given to `navigate`.
    QString trigger;
    QString to;
};

/// Shows one screen of the scene at a time. Going to a screen that is already on the back stack returns to it;
/// going to a root screen empties the stack.
class Navigator : public SingleComponent<Navigator> {
public:
    Navigator(std::vector<Route> routes, QStringList rootScreens);

    /// Empty until the first route is taken.
    QString currentScreen() const { return stack_.value(stack_.size() - 1); }
    void send(const QString& trigger);
    /// Presses the top overlay's ".close" or, failing that, its ".cancel", and over one that has neither raises
    /// `onBackOverOverlay` with its name; without an overlay it presses the screen's ".back" button, and on a screen
    /// that has none raises `onBackAtRoot`.
    void pressBackKey();

    Event<> onBackAtRoot;
    /// Such as a loading overlay, whose owner may give up what it waits for.
    Event<QString> onBackOverOverlay;

private:
    void onCreate() override;
    void goTo(const QString& screen);

    std::vector<Route> routes_;
    QStringList rootScreens_;
    QStringList stack_;
    std::map<QString, View> screens_;
    std::deque<Button> buttons_;
};

/// Sends an event to the current scene's table, if the scene has one.
void navigate(const QString& event);

} // namespace korvi::ui
