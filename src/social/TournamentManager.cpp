#include "social/TournamentManager.h"

#include "backend/GameManager.h"
#include "social/TournamentHandler.h"

namespace korvi {
namespace {

using AppCore = KorviPool::Pool::GameManager;

constexpr const char* GET_TOURNAMENT_DETAILS = "/v1/game/getTournamentDetails/";
constexpr const char* USERS_TOURNAMENT = "/v1/game/usersTournament/";
constexpr const char* JOIN_TOURNAMENT = "/v1/game/joinTournament/";
constexpr const char* TOURNAMENT_GET_LEADERBOARD = "/v1/tournament/leaderBoard/";
constexpr const char* TOURNAMENT_GET_USER_INFO_AFTER_END = "/v1/tournament/userDetailAfterEnd/";
constexpr const char* TOURNAMENT_GET_LIMITS = "/v1/game/checkUserCanPlay/";
constexpr const char* TOURNAMENT_GET_RULES = "/v1/game/getGameRules";

void get(const QString& path, const QString& lastSegment, RequestCallback callback) {
    const QString url = AppCore::MATCH_SERVER_URL() + path + QUrl::toPercentEncoding(lastSegment);
    WebService::Instance()->SendRequest(url, {}, std::move(callback), "GET");
}

QString number(TournamentMode mode) { return QString::number(static_cast<int>(mode)); }

} // namespace

void TournamentManager::GetAvailableTournaments(TournamentMode mode) {
    get(GET_TOURNAMENT_DETAILS, number(mode), bind([this, mode](bool ok, const QString& text) {
            if (const auto data = replyData<Tournaments>(ok, text)) onAvaliableGetTournaments.raise(true, mode, *data);
            hasAvailability = true;
        }));
}

void TournamentManager::GetTournaments(TournamentMode mode) {
    get(GET_TOURNAMENT_DETAILS, number(mode), bind([this, mode](bool ok, const QString& text) {
            if (const auto data = replyData<Tournaments>(ok, text)) onGetAvailableTournaments.raise(true, mode, *data);
        }));
}

void TournamentManager::GetPlayerTournaments() {
    get(USERS_TOURNAMENT, number(AppCore::Instance()->TournamentCurrentMode),
        bind([this](bool ok, const QString& text) {
            const auto reply = ok ? parseRecord<GetPlayerTournamentsCallback>(text) : std::nullopt;
            onGetPlayerTournaments.raise(reply && reply->data, reply.value_or(GetPlayerTournamentsCallback{}));
        }));
}

void TournamentManager::JoinTournament(const QString& tournamentID) {
    const auto report = bind([this](bool ok, const QString& text) {
        onJoinTournament.raise(ok && parseRecord<ResponseBody>(text).value_or(ResponseBody{}).status);
    });
    WebService::Instance()->SendRequest(AppCore::MATCH_SERVER_URL() + JOIN_TOURNAMENT,
                                        recordText(GetTournamentDataToSend{tournamentID}), report, "POST");
}

void TournamentManager::GetTournamentLeaderboard() {
    if (tournamentHandler->useTestJsonForLeaderboard) return OnLeaderBoardRecieved.raise(true, {}, std::nullopt);
    get(TOURNAMENT_GET_LEADERBOARD, CurrentTournamentId(), bind([this](bool ok, const QString& text) {
            const auto reply = ok ? parseRecord<GetLeaderBoardCallBack>(text) : std::nullopt;
            if (!reply) return OnLeaderBoardRecieved.raise(false, {}, std::nullopt);
            const auto own = reply->userData.rank > 0 ? std::optional(reply->userData) : std::nullopt;
            OnLeaderBoardRecieved.raise(true, reply->data.value_or(LeaderBoard{}), own);
        }));
}

void TournamentManager::GetUserInfoAfterEnd(TournamentMode, const QString& tournamentId,
                                            Callback<LeaderBoardUsers, TournamentMode> callback) {
    if (tournamentId.isEmpty()) return;
    get(TOURNAMENT_GET_USER_INFO_AFTER_END, tournamentId,
        bind([callback = std::move(callback)](bool ok, const QString& text) {
            if (const auto result = replyData<LeaderBoardUsers>(ok, text))
                callback(*result, TournamentMode::TOURNAMENT_PRO);
        }));
}

void TournamentManager::GetTournamentLimits(const QString& tournamentId) {
    if (tournamentId.isEmpty()) return;
    get(TOURNAMENT_GET_LIMITS, tournamentId, bind([this](bool ok, const QString& text) {
            if (const auto limits = replyData<TournamentLimitsData>(ok, text))
                onGetTournamentLimits.raise(*limits);
            else
                onTournamentLimitsFailed.raise();
        }));
}

void TournamentManager::GetGameRules(TournamentMode mode, Callback<TournamentRulesData> callback) {
    get(QString(TOURNAMENT_GET_RULES) + '/', number(mode),
        bind([callback = std::move(callback)](bool ok, const QString& text) {
            if (const auto rules = replyData<TournamentRulesData>(ok, text)) callback(*rules);
        }));
}

QString TournamentManager::CurrentTournamentId() const {
    return tournamentHandler->CurrentTournamentId.value(TournamentMode::TOURNAMENT_PRO);
}

std::optional<std::vector<std::int64_t>> TournamentManager::PrizeList() const { return tournamentHandler->PrizeList; }
void TournamentManager::GotoLeaderboardScreen(int mode) { tournamentHandler->GotoTournament(mode); }
void TournamentManager::LoadLeaderBoard() { tournamentHandler->ShowLeaderboard(); }

} // namespace korvi
