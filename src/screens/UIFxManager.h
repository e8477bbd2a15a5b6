#pragma once

#include "engine/core/Tween.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

class Camera;

/// How one coin flies. Where from and where to is layout: `CoinTrail`'s `fromTransform` and `toTransform` in QML.
struct LerpTransformInfo {
    /// From the share of the fade-out's time to how far the coin has faded.
    Curve fadeOutCurve{{{0, 0}, {0.8f, 0}, {1, 1}}};
    float lerpTime = 0.7f;        // seconds
    float maxPositionOffset = 26; // design units by which the starting points scatter
    /// Each axis takes `lerpTime` times its factor; the coin goes when it has arrived along x.
    float xLerpFactor = 1;
    float yLerpFactor = 1;
    Ease easeX = Ease::InOutQuad;
    Ease easeY = Ease::InQuad;
    bool isRotated = true;
};

/// One trail of coins. Made by `UIFxManager::addTrail`.
struct UITransformAnimationData {
    /// The name of the `CoinTrail` that shows the coins.
    QString animationParent;
    float animationTime = 1;    // seconds for which coins are spawned
    float spawnDelta = 0.0625f; // seconds between two coins
    /// Stopped when the trail ends.
    RoutineHandle transformAniamtionCoroutine = {};
    LerpTransformInfo transformInfo = {};
};

/// Flies coins across a screen:
///
///     const auto trail = fx.addTrail("result.toWinner");    // when the scene is built
///     fx.ShowCoinAnimation(trail, bind(&Screen::onPaid));
///
///     CoinTrail { name: "result.toWinner"; fromTransform: pot; toTransform: winnerCoins }
class UIFxManager : public Component {
public:
    float speedMultiplier = 500; // design units per second

    UITransformAnimationData addTrail(const QString& name);
    /// The completion comes a second after the last coin was spawned.
    void ShowCoinAnimation(const UITransformAnimationData& data, Callback<> onCoinAnimationDone = {});
    /// Flies one coin along that trail.
    void LerpUITransform(const QString& trail, const LerpTransformInfo& info);
    /// Counts from one amount to the other while the trail runs.
    void countAlong(const UITransformAnimationData& data, int from, int to, Callback<int> show);

    /// Moves the object at `speedMultiplier`, and destroys it on arrival.
    Routine LerpPotCoin(Handle<GameObject> rect, Vec2 initialPos, Vec2 finalPos);
    /// Where the camera shows that point on a canvas of that size, measured from the canvas's pivot.
    static Vec2 WorldToCanvasPosition(const Camera& camera, Vec2 canvasSize, Vec2 pivot, Vec3 position);

private:
    Routine spawnCoins(UITransformAnimationData data, Callback<> onDone);
    Routine fly(QString trail, LerpTransformInfo info);

    std::map<QString, ui::Rows> trails_;
    int coinsMade_ = 0;
};

} // namespace korvi
