/*
 * Leads the player from the tournament button to the entry screen or the leaderboard, and shows
 * the result of an entered tournament once it is over. GoToTournamentScreen sends two requests:
 * the reply about tournaments fills the screens and `CurrentTournamentId`, the one about the
 * player's own tournaments chooses the screen. The id of an entered tournament is kept in the
 * preferences by mode, so its result can be asked for after a restart. The mode on screen is
 * shared through the game manager, and replies that name no mode are read against it.
 */
#include "social/TournamentHandler.h"

#include "backend/Constants.h"
#include "backend/FirebaseHandler.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "engine/ui/Navigator.h"
#include "platform/Preferences.h"
#include "screens/Coroutiner.h"
#include "screens/UIManager.h"
#include "social/LeaderboardUIManager.h"

namespace korvi {
namespace {

using AppCore = KorviPool::Pool::GameManager;
using platform::preferences;

constexpr double rulesDelay = 0.5; // seconds
constexpr const char* tournamentEndedPush = "6";

UIManager& menu() { return *AppCore::Instance()->uiManager; }
TournamentMode modeOnScreen() { return AppCore::Instance()->TournamentCurrentMode; }

const char* enteredKey(TournamentMode mode) {
    return mode == TournamentMode::TOURNAMENT_PRO ? Constants::ENTERED_TOURNAMENT_PREF
                                                  : Constants::ENTERED_TOURNAMENT_1VS1_PREF;
}

bool isTournament(TournamentMode mode) {
    return mode == TournamentMode::TOURNAMENT_PRO || mode == TournamentMode::TOURNAMENT_ONE_VS_ONE;
}

QString enteredId(TournamentMode mode) {
    // enteredKey gives the one-versus-one key for whatever is not the pro mode, so without this
    // test another mode would read that tournament's id.
    return isTournament(mode) ? preferences().getString(enteredKey(mode)) : QString();
}

void storeEnteredId(TournamentMode mode, const QString& id) {
    preferences().setString(enteredKey(mode), id);
    preferences().save();
}

} // namespace

void TournamentHandler::onEnable() {
    listen(tournamentManager->onGetAvailableTournaments, &TournamentHandler::OnGetTournaments);
    listen(tournamentManager->onAvaliableGetTournaments, &TournamentHandler::OnGetAvailableTournaments);
    listen(tournamentManager->onGetPlayerTournaments, &TournamentHandler::OnGetPlayerTournaments);
    listen(tournamentManager->onJoinTournament, &TournamentHandler::OnJoinTournament);
    listen(tournamentManager->onTournamentLimitsFailed, [] { menu().ToggleLoading(false); });
    listen(onTournamentStateChanged, &TournamentHandler::OnTournamentStateChanged);
    listen(FirebaseHandler::onMessageReceived, [this](const PushData& data, bool) {
        // The prize is credited already: learn of it before a profile update overwrites it.
        if (data.value("notificationType") == tournamentEndedPush && WebService::usetoken)
            tournamentManager->GetAvailableTournaments(TournamentMode::TOURNAMENT_PRO);
    });
}

void TournamentHandler::GotoTournament(int mode) {
    const bool isGuest = static_cast<SignIn>(Player::PlayerData().loginType) == SignIn::GUEST;
    if (!isGuest || preferences().getInt(Constants::PLAYER_FIRST_TIME) != 0) return GoToTournamentScreen(mode);
    // Stored before the popup is answered, so a guest sees the warning once, whichever button is
    // pressed.
    preferences().setInt(Constants::PLAYER_FIRST_TIME, 1);
    menu().popupBig.Show(Constants::LOCAL_ALERT_STRING, Constants::POPUP_CAN_PLAY_TOURNAMENT_WARNING,
                         PopUpType::OkCancel, unowned([] { ui::navigate(Constants::GOTO_SETTINGS_GE); }),
                         bind([this, mode] { GoToTournamentScreen(mode); }), "Setting", "OK");
}

void TournamentHandler::GoToTournamentScreen(int mode) {
    menu().ToggleLoading(true);
    // Has to be set before the requests go out, because their replies look it up through
    // modeOnScreen.
    AppCore::Instance()->TournamentCurrentMode = static_cast<TournamentMode>(mode);
    tournamentManager->GetTournaments(modeOnScreen());
    tournamentManager->GetPlayerTournaments();
}

void TournamentHandler::OnGetTournaments(bool ok, TournamentMode mode, const Tournaments& tournaments) {
    // An empty or failed reply keeps the tournament that is held already.
    if (!ok || tournaments.empty()) return;
    currentTournamentData = tournaments.front();
    menu().ChangeStateofEntertouranmentBtn(true);
    PrizeList = currentTournamentData.prizes;
    menu().FillTournamentInfo(currentTournamentData);
    // The screens must not show one tournament while the buttons act on the one before it.
    if (CurrentTournamentId.value(mode) != currentTournamentData._id) OnGetAvailableTournaments(ok, mode, tournaments);
    after(rulesDelay, [this, mode] {
        tournamentManager->GetGameRules(mode, bind([this] {
                                            rules = "To be assigned";
                                            tournamentManager->onGetGameRules.raise(rules);
                                        }));
    });
}

void TournamentHandler::OnGetPlayerTournaments(bool ok, const GetPlayerTournamentsCallback& reply) {
    const auto tournaments = reply.data.value_or(std::vector<GetPlayerTournamentsData>{});
    const bool joined = ok && !tournaments.empty();
    FirebaseHandler::LogEvent(Constants::EVENT_TOURNAMENT_CLICKED, Constants::PARAMETER_ENTERING_TOURNAMENT_FIRST_TIME,
                              !joined);
    if (!ok) return menu().ShowTournamentFailure(); // neither screen can open without it
    menu().ToggleLoading(false);
    if (!joined) return EnableEnterTournamentUI();
    if (!isTournament(modeOnScreen())) return;
    // Joined according to the server but with no id stored on this device: the first tournament of
    // the reply fills the gap. An id already stored is kept.
    if (enteredId(modeOnScreen()).isEmpty()) storeEnteredId(modeOnScreen(), tournaments.front().tournamentId);
    openLeaderboard();
}

void TournamentHandler::EnableEnterTournamentUI() { menu().EnableEnterTournamentUI(); }

void TournamentHandler::EnterTournament() {
    // Kept apart from `CurrentTournamentId`, which another reply may change before the join is
    // answered; OnJoinTournament then stores the id that was really joined.
    joiningId = CurrentTournamentId.value(modeOnScreen());
    // With no tournament known there is nothing to join, so this press just asks for the list.
    if (joiningId.isEmpty()) return tournamentManager->GetTournaments(modeOnScreen());
    menu().ToggleLoading(true);
    tournamentManager->JoinTournament(joiningId);
}

void TournamentHandler::OnJoinTournament(bool ok) {
    if (!ok) return menu().ShowTournamentFailure();
    storeEnteredId(modeOnScreen(), joiningId);
    openLeaderboard();
}

void TournamentHandler::openLeaderboard() {
    ui::navigate(Constants::START_TOURNAMENT_GE);
    menu().ChangeStateofEntertouranmentBtn(false);
    ShowLeaderboard();
}

void TournamentHandler::ShowLeaderboard() {
    tournamentManager->onUpdateTournamentLogo.raise();
    // Clears the old rows before the request, as the reply is appended to whatever the list holds.
    object().get<LeaderboardUIManager>()->GotoInitialPosition();
    pageNumber = 0;
    GetLeaderBoard();
}

void TournamentHandler::GetLeaderBoard() {
    menu().ToggleLoading(true);
    tournamentManager->GetTournamentLeaderboard();
}

void TournamentHandler::GetTournamentLimits(float waitTime) {
    const QString id = CurrentTournamentId.value(modeOnScreen());
    // The loading display from GetLeaderBoard is still up, and with no limits request to follow it
    // has to be taken down here.
    if (id.isEmpty()) return menu().ToggleLoading(false);
    // The id is captured now, so a change of mode during the wait does not send the request for
    // another tournament.
    after(waitTime, [this, id] { tournamentManager->GetTournamentLimits(id); });
}

void TournamentHandler::FindTournamentMatch() {
    // Set before the search for a match starts, so that the search already finds the tournament
    // mode in place.
    AppCore::Instance()->curGameMode = GAME_MODE::TOURNAMENT;
    menu().GetMatch();
}

void TournamentHandler::OnGetAvailableTournaments(bool ok, TournamentMode mode, const Tournaments& tournaments) {
    if (tournaments.empty() && mode == TournamentMode::TOURNAMENT_PRO) menu().UpdateTournamentButton(false);
    if (!ok || tournaments.empty()) return;
    // If the player entered A and the reply lists just B, A is no longer available and its result
    // is fetched.
    if (std::ranges::count(tournaments, enteredId(mode), &GetTournamentData::_id) == 0) fetchResult(enteredId(mode));

    const GetTournamentData& current = tournaments.front();
    // Stores the new id and compares the old one in a single step. A second reply with A returns
    // here and lets the countdown run on; a reply with B goes on to replace it.
    if (std::exchange(CurrentTournamentId[mode], current._id) == current._id && countdownHost) return;
    // The running countdown is destroyed before its handle is overwritten, or two would run side
    // by side.
    stopCountdown();
    isTournamentEndCalled = false;
    countdownHost = Coroutiner::StartCoroutine(countDown(this, current, mode));
}

void TournamentHandler::stopCountdown() {
    if (countdownHost) countdownHost->destroy();
}

void TournamentHandler::OnTournamentStateChanged(bool isActive, TournamentMode) {
    // The mode that comes with the event is not used: the end of a tournament asks for the result
    // of the pro entry.
    if (!isActive) fetchResult(enteredId(TournamentMode::TOURNAMENT_PRO));
}

void TournamentHandler::fetchResult(const QString& tournamentId) {
    const auto show = bind([this, tournamentId](const LeaderBoardUsers& result, TournamentMode mode) {
        // Tested when the reply arrives, not when the request is sent: the list reply and the
        // state change can both ask for the same id, and the later answer has to find the first
        // one noted.
        if (resultsShown.contains(tournamentId)) return;
        resultsShown.insert(tournamentId);
        menu().ShowTournamentEndReawrdScreenInQueue(result, mode);
    });
    tournamentManager->GetUserInfoAfterEnd(TournamentMode::NONE, tournamentId, show);
}

} // namespace korvi
