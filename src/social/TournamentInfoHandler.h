#pragma once

#include "engine/ui/Widgets.h"

#include <array>

namespace korvi {

struct GetTournamentData;

/// The prizes of ranks 1 to 3, as a panel shows them.
struct TopPrizes {
    /// A prize that the tournament does not name is 0.
    explicit TopPrizes(const GetTournamentData& tournament);
    QString poolText() const;

    std::array<std::int64_t, 3> byRank{};
};

struct TournamentInfoCell {
    explicit TournamentInfoCell(const QString& name) : prize_text(name) {}
    void SetCellData(std::int64_t prize) { prize_text.setText(QString::number(prize)); }

    ui::Label prize_text;
};

/// The enter-tournament panel.
class TournamentInfoHandler {
public:
    void SetData(const GetTournamentData& data);
    void FillRankedPrefabData(const std::array<std::int64_t, 3>& prizes);
    void ChangeStateofEntertouranmentBtn(bool isTrue) { entertournamentBtnGameobject.setVisible(isTrue); }

    std::array<TournamentInfoCell, 3> rankedPrefabs{TournamentInfoCell("tournament.prize1"),
                                                    TournamentInfoCell("tournament.prize2"),
                                                    TournamentInfoCell("tournament.prize3")};
    ui::Label TotalPricePool{"tournament.pool"};
    ui::Label EndTime{"tournament.endTime"};
    ui::Button entertournamentBtnGameobject{"tournament.enter"};
};

} // namespace korvi
