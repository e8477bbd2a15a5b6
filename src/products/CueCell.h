#pragma once

#include "engine/core/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/RowModel.h"
#include "products/CueData.h"

#include <optional>

namespace korvi {

struct User;

/// One cue of the store: to buy, to select, or in use.
class CueCell : public Component {
public:
    /// `show` is given the values that change in the cell's row.
    explicit CueCell(Callback<ui::Row> show) : uiReferences(std::move(show)) {}

    CueData MyData;

    void SetData(const CueData& cueData, const Texture& mySprite);
    /// Shows the buttons and marks that go with the player's record.
    void ShowState() const;
    /// Asks, then buys.
    void OnPurchase();
    void Setect() const { MyData.OnSelection(MyData.type); }
    /// Takes over what the server's record says the player holds: coins, cues and the chosen cue.
    static void AdoptHoldings(const User& user);
    /// A sale ended without an answer, and the server may still make it after the record was read.
    static inline bool aSaleWentUnanswered = false;

private:
    void purchase();
    void onPurchaseReply(const CueData& cue, const std::optional<User>& record);

    Callback<ui::Row> uiReferences;
    bool isBeingBought = false;
};

} // namespace korvi
