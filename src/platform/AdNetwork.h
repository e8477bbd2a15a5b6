#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/Widgets.h"

/// The stand-in for an advertisement network: it shows the game's own house card, above every scene.
namespace korvi::platform {

class Advertisement : public Owner {
public:
    explicit Advertisement(QString unitId) : unitId_(std::move(unitId)) {}

    /// Ends, a moment later, in `onLoaded` or `onFailedToLoad`.
    void load();
    bool isLoaded() const { return loaded_; }

    Event<> onLoaded;
    Event<> onFailedToLoad;

protected:
    bool loaded_ = false;

private:
    QString unitId_;
    RoutineHandle loading_;
};

/// Shown once; does nothing unless it is loaded.
class FullScreenAd : public Advertisement {
public:
    enum class Kind { Interstitial, Rewarded };
    FullScreenAd(Kind kind, QString unitId) : Advertisement(std::move(unitId)), kind_(kind) {}

    void show();

    /// A rewarded one that was watched to its end raises this as it closes, before `onClosed`.
    Event<> onRewardEarned;
    Event<> onClosed;

private:
    Kind kind_;
};

/// A strip along the bottom of the screen, shown as soon as it has loaded.
class BannerView : public Advertisement {
public:
    explicit BannerView(QString unitId);
    ~BannerView() override;

    void setVisible(bool visible);
};

class AdNetwork : public Owner {
public:
    AdNetwork();

    void initialize(Callback<> onComplete) { after(0, std::move(onComplete)); }
    /// Shows the card, to check that the network works.
    void showTestScreen() { present(0, true, {}); }
    /// The card with its countdown. `onClosed` learns whether the countdown had run out.
    void present(int duration, bool mayCloseEarly, Callback<bool> onClosed);

    bool pauseApplicationOnAd = false; // for platforms that do not do so themselves
    ui::View banner{"adBanner"};

private:
    Routine countDown(int duration);
    void close();

    ui::Overlay card_{"ad"};
    ui::Label countdown_{"ad.countdown"};
    ui::Button closeButton_{"ad.close"};
    RoutineHandle counting_;
    Callback<bool> onClosed_;
};

AdNetwork& adNetwork();

} // namespace korvi::platform
