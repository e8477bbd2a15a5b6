#pragma once

#include "backend/ApiReply.h"

namespace korvi {

enum class TournamentStatus { NOT_STARTED, ACTIVE, OVER };

struct GetTournamentData {
    QString _id;
    QString name;
    std::int64_t thirdPrize = 0;
    std::int64_t secondPrize = 0;
    std::int64_t firstPrize = 0;
    QString startTime;
    QString endTime;
    /// The server's clock when it answered.
    QString serverTime;
    TournamentStatus status = TournamentStatus::NOT_STARTED;
    int gamesIn24hour = 0;
    int totalGamesCanPlay = 0;
    int deductPointsOnLosingGameByLeaving = 0;
    int losePoints = 0;
    int pointsOnWinByLeaving = 0;
    int queenCoverPoints = 0;
    int winPoints = 0;
    /// By final rank.
    std::optional<std::vector<std::int64_t>> prizes;
    KORVI_FIELDS(_id, name, thirdPrize, secondPrize, firstPrize, startTime, endTime, serverTime, status, gamesIn24hour,
                 totalGamesCanPlay, deductPointsOnLosingGameByLeaving, losePoints, pointsOnWinByLeaving,
                 queenCoverPoints, winPoints, prizes)
};
using Tournaments = std::vector<GetTournamentData>;
using GetTournamentCallback = ApiReply<Tournaments>;

struct GetPlayerTournamentsData {
    int status = 0;
    QString tournamentId;
    KORVI_FIELDS(status, tournamentId)
};
using GetPlayerTournamentsCallback = ApiReply<std::vector<GetPlayerTournamentsData>>;

struct GetTournamentDataToSend {
    QString tournamentId;
    KORVI_FIELDS(tournamentId)
};

struct TournamentLimitsData {
    int totalGamesCanPlay = 0;
    int userCanPlayTillNow = 0;
    int gamesLimitCount = 0;
    int gamesPlayableToday = 0;
    KORVI_FIELDS(totalGamesCanPlay, userCanPlayTillNow, gamesLimitCount, gamesPlayableToday)
};
using TournamentGamesLimit = ApiReply<TournamentLimitsData>;

struct TournamentRulesData {
    QString _id;
    QString gameRule;
    KORVI_FIELDS(_id, gameRule)
};
using TournamentRules = ApiReply<TournamentRulesData>;

/// A leaderboard entry, or a player's final result.
struct LeaderBoardUsers {
    QString UserID;
    int rank = 0; // 0: not ranked
    QString userName;
    QString imageUrl;
    std::int64_t points = 0;
    int reward = 0;
    KORVI_FIELDS(UserID, rank, userName, imageUrl, points, reward)
};
using LeaderBoard = std::vector<LeaderBoardUsers>;
using UserInfoAfterEnd = ApiReply<LeaderBoardUsers>;

struct GetLeaderBoardCallBack : ApiReply<LeaderBoard> {
    LeaderBoardUsers userData;
    KORVI_FIELDS(statusCode, message, status, type, data, userData)
};

} // namespace korvi
