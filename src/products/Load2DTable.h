#pragma once

#include "engine/core/Texture.h"
#include "engine/scene/Component.h"
#include "hub/NetworkEngine.h"

namespace korvi {

class ProductTable2D;

/// Swaps table pictures with an online opponent; both then play on the richer player's table.
class Load2DTable : public Component {
public:
    Texture opponentTableBoard2DTexture;
    Texture opponentTableCloth2DTexture;
    Texture mainTableBoard2DTexture;
    Texture mainTableCloth2DTexture;
    Color mainTable2DColor{1};
    Color opponentTable2DColor{1};

    /// Tells the opponent of the player's own table, once the opponent is at the table.
    void OnStart();
    /// The texts are the opponent's word: an address counts only if it is built in or the product list names it.
    Routine SetOpponentTableURLs(QString boardURL, QString clothURL, QString clothColor);
    /// `number` is the outcome of the coin rule.
    Routine SetTable2DTextureOnStartGame(int number);

    /// What tells the opponent of the player's own table: the two addresses, or "", and the cloth colour.
    RemoteArguments ownLook();
    /// The first half of `SetOpponentTableURLs`: takes both tables' looks, and shows neither yet.
    Routine takeLooks(QString boardURL, QString clothURL, QString clothColor);
    /// Shows the own table's look or, after `fewerCoins`, the opponent's; nothing after `equalCoins`.
    void wear(int number);

private:
    void onDisable() override;
    Handle<ProductTable2D> product();

    Handle<ProductTable2D> productTable2D;
};

} // namespace korvi
