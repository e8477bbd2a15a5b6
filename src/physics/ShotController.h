#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <optional>

namespace korvi {

class Ball;
class BallListener;
class BallPoolAIManager;
class Camera;
class GameUIController;
class LineRenderer;
class Load2DCue;
class Load2DTable;
class Load3DCue;
class Load3DTableScene;
class MeshRenderer;
class OctaroPoolAIManager;
class PhysicsManager;
class Targeting2DManager;
enum class MouseState;
namespace BallPool {
class GameManager;
}

/// The cue. Enabled while the local player may aim; it also plays out the computer's shots, mirrors an online
/// opponent's cue and strikes replayed shots. Each group of operations below has its own source file.
class ShotController : public Component {
public:
    enum class CueControlType { FirstPerson, ThirdPerson };
    enum class CueStateType { Non, TargetingAtCueBall, TargetingAtTargetBall, TargetingFromTop, StretchCue };
    enum class AISkill { Normal = 1, High = 2 };

    /// False while the spin pad or the camera pad has the pointer.
    static inline bool canControl = true;

    // Set by the scene; the "cue" section of the settings gives the units.
    CueControlType cueControlType = CueControlType::FirstPerson;
    AISkill aISkill = AISkill::High;
    std::uint32_t cueThirdPersonControlMask = 0;
    float cueBallMaxVelocity = 0;
    float cueBallJumpVelocity = 0;
    float ForceMultiplier = 2;
    float mouseRotationSpeed3D = 0;
    float rotationSpeed3D = 0;
    float rotationSpeed2D = 0;
    float minVertical = 0;
    float maxVertical = 0;
    Curve rotationSpeedCurve;
    float targetingDisplacementSpeed = 0;
    float cueSlideSpeed = 0;
    float lineLength = 0;
    float cueSlidingMaxDisplacement = 0;

    Handle<PhysicsManager> physicsManager;
    Handle<BallPool::GameManager> gameManager;
    Handle<OctaroPoolAIManager> aiManager;
    Handle<GameUIController> uiController;
    Handle<Targeting2DManager> targeting2DManager;
    Handle<Load2DCue> load2DCue;
    Handle<Load2DTable> load2DTable;
    Handle<Load3DCue> load3DCue;
    Handle<Load3DTableScene> load3DTable;
    Handle<Ball> cueBall;

    /// The rig, each a child of the one before: the aim, the elevation, the tip's offset, the pull-back.
    Handle<GameObject> cuePivot, cueVertical, cueDisplacement, cueSlider;
    Handle<GameObject> cuePivotAfterShotPosition;
    Handle<Camera> cueCamera;
    Handle<GameObject> tableCameraCenter, cameraThirdPersonPosition;
    Handle<GameObject> cameraStandartPosition, cueTargetingIn3DModePosition, cameraAimingPosition;
    /// The boxes that hold the cue ball in hand: before the break, and after it.
    Handle<GameObject> firstMoveSpace, clothSpace;
    Handle<GameObject> hand;
    /// The ghost ball.
    Handle<GameObject> ballChecker;
    Handle<MeshRenderer> ballCheckerRenderer;
    Handle<LineRenderer> cueBallSimpleLine, targetBallSimpleLine;

    // For others to read.
    std::uint32_t clothLayer = 0, boardLayer = 0, ballLayer = 0, cueBallLayer = 0; // masks
    /// The pull-back, from 0 down to minus `cueSlidingMaxDisplacement`.
    float cueSliderDisplacementZ = 0;
    float force = 0;
    /// The ball that the aim meets first, and the way it will leave.
    Handle<BallListener> tragetBallListener;
    Vec3 targetBallSavedDirection{0};
    /// From a trigger until the cue ball is struck.
    bool inShot = false;
    /// From a trigger until the shot is judged.
    bool inMove = false;
    /// A computed shot waits for the shot button.
    bool activateAfterCalculateAI = false;
    /// The local player, or the opponent, is holding the cue ball.
    bool ballInHand = false;
    bool canUpdateBallFromNetwork = false;

    /// A computed shot has been laid out.
    Event<> OnEndCalculateAI;
    Event<> OnSelectBall;
    Event<> OnUnselectBall;

    // Turns.
    void OnEnableControl(bool value);
    void OnEndTime();
    bool canShoot() const;
    /// Brings the cue to the cue ball, wherever that now is.
    void addressCueBall();

    // Aim prediction. Each probe remembers what it reported.
    void TryCalculateShot(bool forceCalculate);
    void HideAllLines();
    void RessetChanged();
    bool changed();
    bool cueChanged();
    bool ballChanged();

    // Power, spin and the stroke.
    float maxVelocity() const;
    void OnJumpToggle(bool isOn) { jumpFactor = isOn ? 1 : 0; }
    void StretchCue();
    /// From 0, at the ball, to 1.
    void setPullBack(float fraction);
    /// Strikes with the strength that is set, if that is enough for a shot.
    bool release();
    /// Calls off the stroke, or the computed shot, that is under way.
    void UndoShot();
    void SetCueTargetingPosition(Vec3 normalizedPosition);
    void RessetCueForTargeting();
    void RessetCueAfterTargeting();

    // Computed shots.
    /// Cuts the running play-out short, and strikes as the shot button does.
    void strikeComputedShot();

    // The opponent.
    void CueControlFromNetwork(float yaw, float pitch, Vec2 tipOffset, float pullBackZ, float strength);
    void ForceCueControlFromNetwork(float yaw, float pitch, Vec2 tipOffset, float pullBackZ, float strength);
    void UpdateFromNetwork();
    void SelectBallPositionFromNetwork(Vec3 ballSelectPosition);
    void MoveBallFromNetwork(Vec3 position);
    void SetBallPositionFromNetwork(Vec3 ballNewPosition);
    bool opponenIsReadToPlay() const { return _opponenIsReadToPlay; }
    void OpponenIsReadToPlay();
    void SetOpponentCueURL(const QString& url);
    void SetOpponentTableURLs(const QString& boardURL, const QString& clothURL, const QString& clothColor);

private:
    bool _opponenIsReadToPlay = false;
    float jumpFactor = 0;
};

} // namespace korvi
