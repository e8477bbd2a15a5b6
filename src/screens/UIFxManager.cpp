/*
 * Spawns coins as rows of a QML list and moves them by rewriting their rows every frame.
 * ShowCoinAnimation runs spawnCoins, which starts a separate fly routine for each coin, so several
 * are in the air at once. A trail must be registered with addTrail before coins are sent along it.
 * countAlong and LerpPotCoin work without the rows.
 */
#include "screens/UIFxManager.h"

#include "engine/scene/Camera.h"

namespace korvi {
namespace {

constexpr double landingTime = 1;      // seconds from a trail's last coin to its completion
constexpr float countOverrun = 0.3f;   // seconds for which a count goes on after the spawning
constexpr float fadeInShare = 1.f / 8; // of a flight
constexpr float turnDegrees = 180;

/// A coin that has flown for that long. `x` and `y` are shares of the way.
ui::Row poseAt(float elapsed, const LerpTransformInfo& info) {
    const float share = clamp01(elapsed / info.lerpTime);
    // The first eighth of the flight fades the coin in; the rest is stretched to 0 to 1 for the
    // fade-out curve. At a share of 0.825 the default curve is read at 0.8 and still gives 0, so
    // the coin is fully opaque.
    const float alpha = share < fadeInShare ? share / fadeInShare
                                            : 1 - info.fadeOutCurve.evaluate((share - fadeInShare) / (1 - fadeInShare));
    return {{"x", eased(info.easeX, clamp01(elapsed / (info.lerpTime * info.xLerpFactor)))},
            {"y", eased(info.easeY, clamp01(elapsed / (info.lerpTime * info.yLerpFactor)))},
            {"rotation", info.isRotated ? turnDegrees * eased(Ease::OutQuad, share) : 0},
            {"alpha", alpha}};
}

int rowOf(const ui::Rows& coins, int id) {
    // Rows move up when an earlier coin is removed, so a coin is found by its id each time and not
    // by a remembered row. The id must be in the list, as nothing else ends the search.
    int row = 0;
    while (coins.at(row).value("id").toInt() != id) ++row;
    return row;
}

} // namespace

UITransformAnimationData UIFxManager::addTrail(const QString& name) {
    // Adding a name a second time keeps the existing list, with the coins in it.
    trails_.try_emplace(name, name);
    return {.animationParent = name};
}

void UIFxManager::ShowCoinAnimation(const UITransformAnimationData& data, Callback<> onCoinAnimationDone) {
    start(spawnCoins(data, std::move(onCoinAnimationDone)));
}

// Takes its parameters by value, since the routine goes on after its caller has returned.
Routine UIFxManager::spawnCoins(UITransformAnimationData data, Callback<> onDone) {
    // Counted in whole coins, so that adding up the delays cannot round one coin in or out.
    const auto coins = static_cast<int>(std::ceil(data.animationTime / data.spawnDelta));
    // The defaults give 1 / 0.0625 = 16 coins. spawnDelta must be above zero.
    for (int coin = 0; coin < coins; ++coin) {
        LerpUITransform(data.animationParent, data.transformInfo);
        co_await seconds(data.spawnDelta);
    }
    co_await seconds(landingTime);
    onDone();
    data.transformAniamtionCoroutine.stop();
}

void UIFxManager::LerpUITransform(const QString& trail, const LerpTransformInfo& info) { start(fly(trail, info)); }

Routine UIFxManager::fly(QString trail, LerpTransformInfo info) {
    // The reference stays good across the waits, because adding trails to a map does not move its
    // elements. An unknown name makes at throw.
    ui::Rows& coins = trails_.at(trail);
    const int id = ++coinsMade_;
    ui::Row coin = poseAt(0, info);
    coin["id"] = id;
    coin["offsetX"] = rng().range(-info.maxPositionOffset, info.maxPositionOffset);
    coin["offsetY"] = rng().range(-info.maxPositionOffset, info.maxPositionOffset);
    coins.append(coin);
    // The x axis decides when the coin goes, so a yLerpFactor above xLerpFactor removes it before
    // it has arrived along y.
    for (float elapsed = 0; elapsed < info.lerpTime * info.xLerpFactor;) {
        coins.update(rowOf(coins, id), poseAt(elapsed, info));
        co_await nextFrame();
        elapsed += time().delta();
    }
    coins.remove(rowOf(coins, id));
}

void UIFxManager::countAlong(const UITransformAnimationData& data, int from, int to, Callback<int> show) {
    // Interpolated in double, which holds every int exactly; a float would lose single coins above
    // about 16 million.
    start(tween(data.animationTime + countOverrun, unowned([from, to, show = std::move(show)](float share) {
                    show(static_cast<int>(std::lround(std::lerp(from, to, static_cast<double>(share)))));
                })));
}

Routine UIFxManager::LerpPotCoin(Handle<GameObject> rect, Vec2 initialPos, Vec2 finalPos) {
    const float distance = glm::distance(initialPos, finalPos);
    // The handle is tested again after each wait, as the object may be gone by then. Equal
    // positions skip the loop, and with it the division by a zero distance.
    for (float flown = 0; rect && flown < distance; flown += time().delta() * speedMultiplier) {
        rect->localPosition = Vec3(glm::mix(initialPos, finalPos, flown / distance), 0);
        co_await nextFrame();
    }
    if (rect) rect->destroy();
}

Vec2 UIFxManager::WorldToCanvasPosition(const Camera& camera, Vec2 canvasSize, Vec2 pivot, Vec3 position) {
    const Vec2 viewportPoint(camera.screenToViewportPoint(camera.worldToScreenPoint(position)));
    // On a canvas 1000 wide with its pivot at 0.5, a point at 0.75 of the view lands at x = 250.
    return (viewportPoint - pivot) * canvasSize;
}

} // namespace korvi
