#pragma once

#include "products/ProductWithTexturs2D.h"

namespace korvi {

/// Holds the pictures that cue numbers stand for, and the cue chosen in the shop, which takes the place of the
/// player's own number.
class ProductCue2D : public ProductWithTexturs2D {
public:
    ProductCue2D();

    /// The cue number last shown.
    QString cue2DIndex = "0";
    Texture cueDefault2DTexture;
    /// The cue chosen in the shop; empty when the player's cue number holds.
    Texture mainCue2DTexture;
    MaterialRef cue2dMaterial;
    std::vector<Texture> cues;
    int index = 0;

    /// A number outside the table shows the first cue.
    Texture UpdateCue(int cueNumber);
    Texture UpdateTexture(int cueNumber);
    Routine SetSources() override;
    /// For when a cue number is selected in the cue store: the last choice is the one that shows, at once.
    void ForgetChoice(int cueNumber);
    /// Where `mainCue2DTexture` came from, or "".
    QString chosenCueAddress() const { return chosenAddress(0); }
    /// The picture of a cue number; the first for a number outside the table.
    Texture cuePicture(int cueNumber) const;
};

} // namespace korvi
