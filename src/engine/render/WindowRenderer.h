#pragma once

#include "engine/core/Owner.h"
#include "engine/render/Viewfinder.h"

#include <QObject>

class QQuickWindow;

namespace korvi {

class FramePainter;

/// Draws what the running camera sees beneath the window's QML. Without OpenGL it does nothing.
class WindowRenderer : public QObject, private Owner {
public:
    /// Ends with the window, whose child it is.
    explicit WindowRenderer(QQuickWindow& window);
    ~WindowRenderer() override;

    static bool canDraw();

private:
    void paint();
    void awaitFrameBefore();

    QQuickWindow& window_;
    Viewfinder viewfinder_;
    std::unique_ptr<FramePainter> painter_;
    void* frameHandedOver_ = nullptr; // the sync object of the last frame given to the driver
};

} // namespace korvi
