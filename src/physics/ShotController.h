#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Physics.h"
#include "engine/ui/Widgets.h"
#include "physics/Impulse.h"
#include "platform/Sound.h"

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
class OctaroPoolAIManager;
class PhysicsManager;
class Renderer;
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
    LayerMask cueThirdPersonControlMask = 0;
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
    Handle<Renderer> ballCheckerRenderer;
    Handle<LineRenderer> cueBallSimpleLine, targetBallSimpleLine;

    // For others to read.
    LayerMask clothLayer = 0, boardLayer = 0, ballLayer = 0, cueBallLayer = 0;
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
    /// Puts a ball on the cloth, out of its pocket if it is in one.
    void putOnTable(Ball& ball, Vec3 position);
    /// The cue has been put away while the balls roll.
    bool isParked() const { return cueVertical->parent() != cuePivot.get(); }

    // Aim prediction. Each probe remembers what it reported.
    void TryCalculateShot(bool forceCalculate);
    void HideAllLines();
    void RessetChanged();
    bool changed();
    bool cueChanged();
    bool ballChanged();

    // Power, spin and the stroke.
    float maxVelocity() const;
    bool isJump() const;
    void OnJumpToggle(bool isOn) { jumpFactor = isOn ? 1 : 0; }
    void StretchCue();
    /// From 0, at the ball, to 1.
    void setPullBack(float fraction);
    /// Strikes with the strength that is set, if that is enough for a shot.
    bool release();
    /// Calls off the stroke, or the computed shot, that is under way.
    void UndoShot();
    /// In degrees, within `minVertical` and `maxVertical`.
    void setElevation(float pitch);
    void SetCueTargetingPosition(Vec3 normalizedPosition);
    void RessetCueForTargeting();
    void RessetCueAfterTargeting();

    // Computed shots.
    /// Cuts the running play-out short, and strikes as the shot button does.
    void strikeComputedShot();
    /// The last computed shot's strength, after the skill's scatter, in the units of the table's speed limit.
    float computedStrength() const { return impluse; }

    // The pointer. The cue-movement area is wherever no control takes it.
    void OnCueMovementAllowedAreaEnter() { isInsideCueMovementAllowedArea = true; }
    void OnCueMovementAllowedAreaExit() { isInsideCueMovementAllowedArea = false; }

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
    /// Then shows the table, which may have been held until now.
    Routine wearOpponentTable(QString boardURL, QString clothURL, QString clothColor);

private:
    /// What the aim prediction depends on.
    struct Aim {
        Vec3 shotPoint, cueBallPosition, forward;
        float force = 0;
    };
    /// The rig's local values, as they travel to the opponent.
    struct Pose {
        float cuePivotLocalRotationY = 0;
        float cueVerticalLocalRotationX = 0;
        Vec2 cueDisplacementLocalPositionXY;
        float cueSliderLocalPositionZ = 0;
    };
    /// A strength up to this is no shot.
    static constexpr float leastForce = 0.03f;

    // Set-up.
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void placeCamera();
    void setUpPlay();

    // Turns.
    Routine SetControl();
    Routine waitForOpponent();
    void OnShotEnded();
    void returnBallsToTable();
    void straightenCue();

    // Aim prediction.
    Aim currentAim() const;
    Pose currentPose() const;
    void showBallHit(const CastHit& hit, BallListener& target);
    void showCushionHit(const CastHit& hit);
    void showMiss();
    void turnCueTo(Vec3 direction);

    // Power, spin and the stroke.
    float pullBack() const;
    void clampPullBack(float displacement);
    Impulse impulseAlong(Vec3 direction) const;
    void OnShot(bool follow);
    void beginShot();
    Routine WaitAndStartShot();
    Routine ownShot();
    Routine stroke();
    void DecreaseAICount();
    void strike(Impulse impulse);
    void OnStartShot();
    void parkCue();

    // Ball in hand.
    void CheckActivateHand();
    void placeHand(bool besideCue);
    bool handleBallInHand(MouseState state);
    void TryingToSelectBall();
    void TryingToMoveBall();
    void UnselectBall();
    void moveCueBall(Vec3 position);
    void settleCueBall(Vec3 position);

    // Computed shots.
    void OnStartCalculateAI();
    void OnShotChosen(BallPoolAIManager& computer);
    Routine playOut();
    Routine carryCueBall();
    Routine swingCue();
    void layOutComputedShot();
    void handOverComputedShot();
    float computedForce() const;
    void callOffComputedShot();

    // Replays.
    void setUpReplay();
    void replayShot();
    void selectNextReplay();

    // The pointer.
    void InputOutput_OnMouseState(MouseState state);
    bool isMeantForCue(MouseState state);
    void releasePowerSlider();
    bool isPointerNearCueBall() const;
    void ControlIn2D(MouseState state);
    void aimWithMouseIn2D(MouseState state);
    void turnCueToward(Vec3 point);
    void dragAroundCueBall();
    void ControlIn3D(MouseState state);
    void pressIn3D();
    void dragInFirstPerson(MouseState state);
    void dragOnCueBall();
    void TargetingAtTargetBallInThirdPerson();
    void targetCueBall();
    void RessetFromTargetingAtCueBall();
    void endTargeting();
    void moveCameraToward(const GameObject& pose, float fraction);
    Routine MoveCameraToStandartPosition();

    // The opponent.
    void PhysicsManager_OnSaveEndStartReplay(const QString& shotText);
    Routine opponentsShot();
    void followOpponentsPose(float fraction);
    void glideCueBall();

    ui::Slider forceSlider{"cue.power"};
    ui::Picture sliderCue_Image{"cue.powerCue"};
    /// Covers the cue's controls while the player may not act.
    ui::View shotBack{"cue.blocker"};
    ui::View haveReplayText{"cue.noReplay"};
    ui::View waitingOpponent{"cue.waiting"};
    platform::SoundSource cueHitBall;
    platform::Clip hitBallClip = platform::Clip::CueStrike;

    float cueBallRadius = 0;
    float jumpFactor = 0;
    Quat cueVerticalStartRotation;
    float cameraRotationZ = 0; // the cue's elevation, in degrees
    Vec3 cueDisplacementOnBall{0};
    Vec3 savedCueSliderLocalPosition{0};
    Vec3 shotPoint{0};
    float cueBallCheckBallDistance = 0;
    Aim oldAim;
    /// The pose last reported to the opponent, or last received from there.
    Pose sharedPose;

    CueStateType cueStateType = CueStateType::Non;
    MouseState mouseState{};
    Vec2 cueForwardInScreen{0};
    /// The 3D view is on only while spin is being set.
    bool from2D = false;
    bool isInsideCueMovementAllowedArea = false;
    /// The press that is being held began in the cue-movement area.
    bool canMoveCue = false;
    /// The power slider is being dragged.
    bool stretchCue = false;
    /// Where the mouse last turned the cue toward, while the cue does not yet point there.
    std::optional<Vec3> pointedAt;

    /// The held cue ball's last free spot, or the opponent's last word on it.
    Vec3 ballPosition{0};
    Vec3 smoothBallPosition{0};
    Vec3 chackPosition{0};

    bool shotFromAI = false;
    bool useAI = false;
    /// The strength of the shot being laid out, and where its cue ball stood before.
    float impluse = 0;
    Vec3 initialCueBallPos{0};

    Impulse impulseFromNetwork;
    bool _opponenIsReadToPlay = false;

    RoutineHandle controlRoutine, shotRoutine, playOutRoutine, cameraRoutine;
};

} // namespace korvi
