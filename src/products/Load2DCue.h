#pragma once

#include "engine/core/Texture.h"
#include "engine/scene/Component.h"

namespace korvi {

class ProductCue2D;

/// Shows the cue picture of the player whose turn it is, and swaps cues with an online opponent.
class Load2DCue : public Component {
public:
    Texture opponentCue2DTexture;
    Texture mainCue2DTexture;

    /// Gives the picture that is now shown.
    Texture SetCue_2DTextureOnChangeTurn(int cueIndex);
    /// Tells the opponent of the player's own cue, once the opponent is at the table.
    void OnStart();
    /// `url` is the opponent's word: a cue number, or an address that counts only if the product list names it.
    Routine SetOpponentCueURL(QString url);
    Routine SetCue2DTextureOnChangeTurn(bool myTurn);
    /// What tells the opponent of the player's own cue: the shop's cue's address, or else the cue number.
    QString ownCue();

private:
    void onDisable() override;
    Handle<ProductCue2D> product();
    void takeOwnCue();
    void showCueOfTurn();

    Handle<ProductCue2D> productCue2D;
    bool myTurn_ = true;
};

} // namespace korvi
