/*
 * Imitates an ad service with a timer and one shared card. load() settles after half a second
 * whether an ad is available; show() uses it up and has AdNetwork count down on the card. Closing
 * the card reports whether the countdown had finished, which decides the reward.
 */
#include "platform/AdNetwork.h"

#include "engine/Engine.h"
#include "engine/core/Settings.h"

namespace korvi::platform {
namespace {

constexpr double loadTime = 0.5; // seconds

} // namespace

AdNetwork& adNetwork() { return engine().service<AdNetwork>(); }

void Advertisement::load() {
    if (loaded_ || loading_.running()) return;
    loading_ = after(loadTime, [this] {
        // Checked when the timer ends, so a setting changed during the wait counts.
        loaded_ = !unitId_.isEmpty() && setting<bool>("ads.available");
        (loaded_ ? onLoaded : onFailedToLoad).raise();
    });
}

void FullScreenAd::show() {
    // One load allows one showing; load() must succeed again before the next.
    if (!std::exchange(loaded_, false)) return;
    const bool rewarded = kind_ == Kind::Rewarded;
    const int duration = setting<int>(rewarded ? "ads.rewardedSeconds" : "ads.interstitialSeconds");
    adNetwork().present(duration, rewarded, bind([this, rewarded](bool watched) {
                            const Handle<FullScreenAd> self = this; // a handler may replace this ad
                            if (rewarded && watched) onRewardEarned.raise();
                            if (self) onClosed.raise();
                        }));
}

BannerView::BannerView(QString unitId) : Advertisement(std::move(unitId)) {
    listen(onLoaded, [this] { setVisible(true); });
}

BannerView::~BannerView() { setVisible(false); }

void BannerView::setVisible(bool visible) { adNetwork().banner.setVisible(visible && loaded_); }

AdNetwork::AdNetwork() { listen(closeButton_.onClick, &AdNetwork::close); }

void AdNetwork::present(int duration, bool mayCloseEarly, Callback<bool> onClosed) {
    // Closing the card first gives the earlier ad its answer before its callback is replaced.
    if (card_.visible()) close();
    onClosed_ = std::move(onClosed);
    closeButton_.setVisible(mayCloseEarly);
    card_.show();
    restart(counting_, countDown(duration));
}

Routine AdNetwork::countDown(int duration) {
    countdown_.show();
    // With a duration of 3 it shows 3, 2 and 1 for a second each; with 0 it ends at once.
    for (int left = duration; left > 0; --left) {
        countdown_.setText(QString::number(left));
        co_await seconds(1);
    }
    countdown_.hide();
    closeButton_.show();
}

void AdNetwork::close() {
    // Has to be read before stop(), after which every ad would seem watched to the end.
    const bool watched = !counting_.running();
    counting_.stop();
    card_.hide();
    // Taken out before the call, so a handler can present another ad from inside it.
    std::exchange(onClosed_, {})(watched);
}

} // namespace korvi::platform
