// The replies of the game's API, read as the records that the game reads them as.
#include "FuzzSetup.h"
#include "backend/ChatRecords.h"
#include "backend/RoomData.h"
#include "backend/SignInRecords.h"
#include "backend/User.h"
#include "social/FriendRecords.h"
#include "social/TournamentRecords.h"

using namespace korvi;

namespace {

/// As `parseRecord` reads it, with the text parsed once for all kinds; a record read is written back.
template <class... Records>
void readAs(const QString& text) {
    const Json json = parseJson(text);
    const auto read = [&]<class Record>(Record*) {
        if (std::optional<Record> record; fromJson(json, record) && record) (void)recordText(*record);
    };
    (read(static_cast<Records*>(nullptr)), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readAs<ResponseBody, SignInCallBack, ImageUploadResponse, GetPlayerInfo, AllMessagesReply, GetAdminDetailReply,
           SocketRecievedMessage, ApiReply<RoomData>, TournamentMatchInfo, GetTournamentCallback,
           GetPlayerTournamentsCallback, TournamentGamesLimit, TournamentRules, UserInfoAfterEnd,
           GetLeaderBoardCallBack, ApiReply<std::vector<FriendData>>, ApiReply<std::vector<ChallengeData>>,
           ApiReply<ChallengeFriendData>, QStringList>(fuzz::textOf(data, size));
    return 0;
}
