#pragma once

#include <QQuickView>

namespace korvi::ui {

/// The one window: shows the current scene's QML, and feeds the engine its size, pointer and back key.
class GameWindow : public QQuickView {
public:
    explicit GameWindow(const QUrl& rootQml);

    /// Replaces the scene's QML; the empty address shows none.
    void showScene(const QUrl& sceneQml);
    /// Frees the items, pictures and script objects of a scene that is no longer shown.
    void releaseScene();
    /// The topmost item that takes presses at that window position, or null.
    QQuickItem* inputItemAt(QPointF position) const;

protected:
    bool event(QEvent* event) override;

private:
    void feedPointer(QPointF position, bool held);
    void publishSize();
};

} // namespace korvi::ui
