#pragma once

#include "engine/core/Owner.h"
#include "engine/render/Viewfinder.h"

#include <QQuickFramebufferObject>

namespace korvi {

/// A QML item that shows the running camera that does not draw to the window, and gives that camera its shape.
class CameraView : public QQuickFramebufferObject {
    Q_OBJECT

public:
    CameraView();

    Renderer* createRenderer() const override;
    const Viewfinder& viewfinder() const { return viewfinder_; }

private:
    void look();

    Owner owner_;
    Viewfinder viewfinder_;
};

} // namespace korvi
