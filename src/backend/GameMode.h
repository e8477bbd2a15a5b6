#pragma once

namespace korvi {

// Requests and records carry both as their numbers.
enum class GAME_MODE { NONE, ONE_V_ONE, TOURNAMENT, PLAY_WITH_FRIENDS };
enum class TournamentMode { NONE, TOURNAMENT_ONE_VS_ONE, TOURNAMENT_PRO, MATCH_WITH_FRIEND };

} // namespace korvi
