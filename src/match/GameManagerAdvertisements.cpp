/*
 * Decides whether an advertisement comes before the home menu. A match played to its end adds to a
 * stored count that triggers one at intervals, while leaving early follows a separate switch in
 * the same rule and does not touch the count.
 */
#include "backend/Constants.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "platform/Preferences.h"
#include "social/AdMobController.h"

namespace korvi::BallPool {
namespace {

/// Off while no rules have arrived.
KorviPool::Ads advertisementRule(bool isTournament) {
    const auto controller = AdMobController::Instance();
    if (!controller) return {};
    const auto& known = controller->AdsConditionsData;
    if (!known) return {};
    const AdsConditions& rules = *known;
    return (isTournament ? rules.TournamentAds : rules.OnevsOneAds).value_or(KorviPool::Ads{});
}

void countFinishedMatch(const KorviPool::Ads& rule) {
    // With NumOfGamesBeforeAd at 3 the stored count goes 1, 2, and the third match shows the
    // advertisement and stores 0. A value of 1 or less makes each match due.
    const int count = platform::preferences().getInt(Constants::PLAYER_MATCH_PLAYED_COUNT) + 1;
    const bool isDue = count >= rule.NumOfGamesBeforeAd;
    platform::preferences().setInt(Constants::PLAYER_MATCH_PLAYED_COUNT, isDue ? 0 : count);
    if (isDue) AdMobController::Instance()->ShowInterstitialAds();
}

} // namespace

void GameManager::AdsForGameOver(bool isLeave, bool isTournament) {
    // onLinkLost takes a running leaveRoutine_ as the sign that the player is going home.
    if (isLeave) return restart(leaveRoutine_, leaveWithAdvertisement(isTournament));
    if (const KorviPool::Ads rule = advertisementRule(isTournament); rule.Enable) countFinishedMatch(rule);
    gameUIController->LoadHomeScene();
}

Routine GameManager::leaveWithAdvertisement(bool isTournament) {
    co_await endOfFrame();
    const KorviPool::Ads rule = advertisementRule(isTournament);
    if (rule.Enable && rule.Gameleft) AdMobController::Instance()->ShowInterstitialAds();
    gameUIController->LoadHomeScene();
}

} // namespace korvi::BallPool
