#include "social/TournamentInfoHandler.h"

#include "social/TournamentRecords.h"

#include <numeric>

namespace korvi {

TopPrizes::TopPrizes(const GetTournamentData& tournament) {
    constexpr std::int64_t largestPrize = std::numeric_limits<std::int64_t>::max() / 3; // so that the pool fits
    const auto prizes =
        tournament.prizes.value_or(std::vector{tournament.firstPrize, tournament.secondPrize, tournament.thirdPrize});
    for (std::size_t rank = 0; rank < std::min(prizes.size(), byRank.size()); ++rank)
        byRank[rank] = std::clamp<std::int64_t>(prizes[rank], 0, largestPrize);
}

QString TopPrizes::poolText() const { return "TXQ  " + QString::number(std::reduce(byRank.begin(), byRank.end())); }

void TournamentInfoHandler::SetData(const GetTournamentData& data) {
    const TopPrizes prizeLocal(data);
    FillRankedPrefabData(prizeLocal.byRank);
    TotalPricePool.setText(prizeLocal.poolText());
}

void TournamentInfoHandler::FillRankedPrefabData(const std::array<std::int64_t, 3>& prizes) {
    for (std::size_t rank = 0; rank < prizes.size(); ++rank) rankedPrefabs[rank].SetCellData(prizes[rank]);
}

} // namespace korvi
