#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// The shop's showroom: the player's table and cue as they will be in a match, for a QML `CameraView`.
class PreviewStage : public Component {
public:
    enum class Subject { Table, Cue };

    void show(Subject subject) { subject_ = subject; }

private:
    void onStart() override;
    void onUpdate() override;
    void showProducts();
    void rackBalls();

    Subject subject_ = Subject::Table;
    float closeness_ = 0; // 0 with the whole table in view, 1 at the cue
    Handle<GameObject> camera_;
    Handle<GameObject> cue_;
};

} // namespace korvi
