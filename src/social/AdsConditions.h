#pragma once

#include "engine/core/Json.h"

namespace korvi {

namespace KorviPool {

/// When an interstitial follows a match of one kind.
struct Ads {
    bool Enable = false;
    bool Gameleft = false; // also after a match that the player left
    int NumOfGamesBeforeAd = 0;

    template <class Self, class Visitor>
    static void forEachField(Self& self, const Visitor& visit) {
        visit("enable", self.Enable);
        visit("gameleft", self.Gameleft);
        visit("numOfGamesBeforeAd", self.NumOfGamesBeforeAd);
    }
};

} // namespace KorviPool

/// The remote advertisement rules. An absent rule counts as off.
struct AdsConditions {
    std::optional<KorviPool::Ads> OnevsOneAds;
    std::optional<KorviPool::Ads> TournamentAds;
    bool GameQuit = false;    // an interstitial before quitting
    int WatchvideoAmount = 0; // coins for one rewarded advertisement

    template <class Self, class Visitor>
    static void forEachField(Self& self, const Visitor& visit) {
        visit("OnevsOneAds", self.OnevsOneAds);
        visit("TournamentAds", self.TournamentAds);
        visit("gameQuit", self.GameQuit);
        visit("watchvideoAmount", self.WatchvideoAmount);
    }
};

} // namespace korvi
