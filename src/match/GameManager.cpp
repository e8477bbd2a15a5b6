/*
 * Builds a match, drives it frame by frame and takes it down. Creation either prepares a replay,
 * which has no match core, or creates the core and subscribes to its first events. The start
 * connects the remaining listeners, settles the coins and only then starts the core. From there
 * each frame advances the core's clock, and the timer display, the assist button and the cue
 * follow from it; disabling the component releases the core.
 */
#include "match/GameManager.h"

#include "backend/Constants.h"
#include "engine/ui/Navigator.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"
#include "hub/PunNetwork.h"
#include "match/BallPoolPlayer.h"
#include "match/GameUIController.h"
#include "match/OctaroPoolGameManager.h"
#include "match/PlayerUI.h"
#include "match/TimeController.h"
#include "physics/Ball.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"
#include "products/LookExchange.h"
#include "products/ProductTable2D.h"

namespace korvi::BallPool {
namespace {

constexpr int tableQualityLevel = 3;

} // namespace

GameManager::GameManager() : endMatchURL(Constants::POOL_API_BASE_URL() + Constants::POOL_API_END_MATCH_URL) {}

GameManager::~GameManager() = default;

// Without a main player the answer is false, so callers need no check of their own.
bool GameManager::IsTournament() { return NetworkManager::mainPlayer && NetworkManager::mainPlayer->isTournament; }

bool GameManager::IsPlayWithFriends() { return NetworkManager::mainPlayer && NetworkManager::mainPlayer->isPrivate; }

void GameManager::onCreate() {
    if (!claimInstance()) return;
    display().neverSleep = true;
    // This return comes before matchCore_ exists, which is why onDisable has to cope with an empty
    // pointer.
    if (!NetworkManager::initialized) {
        gameUIController->GoHome(true);
        return setEnabled(false);
    }
    ui::navigate("ShowHUD");
    DataManager::SaveGameData();
    UpdateAICount();
    if (BallPoolGameLogic::playMode == PlayMode::Replay)
        setUpReplay();
    else
        createMatchCore();
}

void GameManager::setUpReplay() {
    // onUpdate uses matchCore_ unchecked and a replay never creates one, so the component must
    // stay disabled here.
    setEnabled(false);
    shotController->setEnabled(false);
    applyTheme();
    listen(physicsManager->OnBallMove,
           [this](int ballId, Vec3, Vec3, Vec3) { BallPoolGameManager::showMotion(*balls[ballId]); });
}

void GameManager::SetBallsState(int number) {
    for (const Handle<Ball>& ball : balls) ball->SetMechanicalState(number);
}

void GameManager::createMatchCore() {
    listen(NetworkManager::network().OnNetwork, &GameManager::onNetwork);
    matchCore_ = std::make_unique<OctaroPoolGameManager>();
    matchCore_->Initialize(physicsManager, aiManager, balls);
    // The core measures the turn by the timer's own limit, so that the clock and its display
    // agree.
    matchCore_->maxPlayTime = timeController->maxPlayTime;
    matchCore_->gameLogic = std::make_unique<OctaroPoolGameLogic>();
    listen(matchCore_->OnEndTime, &GameManager::onTimeOut);
    listen(matchCore_->OnSetGameInfo, &GameManager::queueRuleMessage);
    listen(matchCore_->OnDecideBallType, &GameManager::showBanner);
    listen(gameUIController->OnForceGoHome, &GameManager::tellOpponentOfLeaving);
}

void GameManager::onStart() {
    display().qualityLevel = tableQualityLevel;
    start(LookExchange::holdTableUntilWorn());
    applyTheme();
    prizeImage.setVisible(!IsTournament() && !BallPoolPlayer::isPracticeMatch);
    // Connected before matchCore_->Start(), so that whatever the core raises while starting
    // already finds its listeners.
    connectMatchCore();
    connectComputer();

    BallPoolPlayer::UpdateCouns(true);
    BallPoolPlayer::SaveCoins();
    matchCore_->Start();
    showBanner(BallPoolPlayer::mainPlayer()->myTurn ? "Your turn!" : "Your opponent's turn!");
    mainPlayerUI->SetPlayer();
    otherPlayerUI->SetPlayer();
    if (BallPoolGameLogic::isOnLine()) connectOpponent();
}

void GameManager::applyTheme() {
    const BallPoolPlayer* player = BallPoolPlayer::mainPlayer();
    // The room's theme goes before the player's own: with 2 for the room and 5 for the player the
    // table gets 2, without a room theme 5, and without a player either 0.
    const int theme = PunNetwork::roomTheme().value_or(player ? player->theme : 0);
    if (const auto table = scenes().find<ProductTable2D>()) table->UpdateTableSelectColor(theme);
}

void GameManager::connectMatchCore() {
    OctaroPoolGameManager& core = *matchCore_;
    // The pot holds both stakes. Widening before the doubling keeps a large stake from
    // overflowing: 1,500,000,000 gives 3,000,000,000, too much for a 32-bit int.
    listen(core.OnSetPrize, [this](int stake) { prize.setText(QString::number(2 * std::int64_t{stake})); });
    listen(core.OnSetAvatar, &GameManager::showAvatar);
    listen(core.OnEnableControl, [this](bool canShoot) { shotController->OnEnableControl(canShoot); });
    listen(core.OnSetActiveBallsIds, [this](BallPoolPlayer& player) {
        if (const auto panel = panelOf(player)) panel->SetActiveBallsIds(player);
    });
    listen(core.OnGameComplite, [this] {
        shotController->setEnabled(false);
        TriggerPlayAgainMenu(true);
    });
}

// Ids other than 0 and 1 have no panel, so callers must test the result.
Handle<PlayerUI> GameManager::panelOf(const BallPoolPlayer& player) const {
    if (player.playerId == 0) return mainPlayerUI;
    return player.playerId == 1 ? otherPlayerUI : nullptr;
}

void GameManager::showAvatar(BallPoolPlayer& player) {
    const Handle<PlayerUI> panel = panelOf(player);
    if (!panel || player.avatarURL.isEmpty()) return;
    // The picture arrives later; a failed fetch leaves the image that the panel already shows.
    gameUIController->GetProfilePic(player.avatarURL, panel->bind([panel](bool fetched, const Texture& picture) {
        if (fetched) panel->avatarImage.setTexture(picture);
    }));
}

void GameManager::onUpdate() {
    // The core goes first, so that the timer shows this frame's playTime and not the last one's.
    matchCore_->Update(time().delta());
    timeController->UpdateTime(matchCore_->playTime);
    assistButton.setEnabled(canAssist());
    // The opponent's cue is followed only between shots; while the cue or the balls are moving,
    // its updates wait.
    if (BallPoolGameLogic::controlFromNetwork() && !shotController->inMove && !physicsManager->inMove)
        shotController->UpdateFromNetwork();
}

void GameManager::UpdateTickTimerSound(bool state) { timeController->SetTimerTickSound(state); }

void GameManager::onTimeOut() {
    // synchronise() stops sending once playTime reaches 1, so the expired clock goes out from
    // here, with ticking off.
    if (BallPoolGameLogic::controlInNetwork()) sendClock(false);
    // A computer shot still waiting to be struck would otherwise fall after the end of the turn.
    computerWait_.stop();
    shotController->OnEndTime();
    shotController->UndoShot();
}

void GameManager::onDisable() {
    LookExchange::showTable(); // for the next scene
    // Moving the core out empties the member before OnDisable runs, so a repeated call, or a
    // replay without a core, skips this step.
    if (const auto core = std::move(matchCore_)) core->OnDisable();
    NetworkManager::Disable();
}

} // namespace korvi::BallPool
