#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

class Renderer;
class ShotController;

/// Dresses the table scene for the chosen graphics mode, once. Its object is where the balls' shadows fall from.
class ThreDTwoDManager : public Component {
public:
    /// Fills a new object.
    using Template = std::function<void(GameObject&)>;

    Handle<ShotController> shotController;
    ui::Widget cueBallTargetngImage{"cue.spinPad"};
    Handle<GameObject> threDTable, twoDTable;
    Handle<GameObject> ballsConteyner;
    std::vector<Handle<GameObject>> balls, ballsShadow, ballsBlick;
    Template ballShadow, ballBlick;
    MaterialRef balls3DMaterial, balls2DMaterial;
    Handle<Renderer> ballChecker;
    MaterialRef ballChecker3DMaterial, ballChecker2DMaterial;
    Handle<Renderer> hand;
    std::vector<MaterialRef> hand3DMaterial, hand2DMaterial;
    Handle<GameObject> cue3D, cue2D;

private:
    void onCreate() override;
    void dressBall(GameObject& ballObject, bool is3D);
    GameObject& copyAt(const Template& pattern, const GameObject& ballObject);
};

} // namespace korvi
