/*
 * Turns cue numbers into pictures and puts them on one shared material. UpdateCue remembers the
 * number in index, UpdateTexture shows one without remembering it, and SetSources falls back to
 * the remembered number when the shop choice yields no picture.
 */
#include "products/ProductCue2D.h"

#include "art/CueArt.h"

namespace korvi {

ProductCue2D::ProductCue2D() : cues(cuePictures()) {
    cueDefault2DTexture = cues.front();
    cue2dMaterial = cueMaterial(cueDefault2DTexture);
    materials = {cue2dMaterial};
    firstTextures = {cueDefault2DTexture};
}

Texture ProductCue2D::cuePicture(int cueNumber) const {
    // A negative number and one equal to the table's size both give the first cue, so cues must
    // not be empty.
    return cueNumber >= 0 && cueNumber < std::ssize(cues) ? cues[static_cast<std::size_t>(cueNumber)] : cues.front();
}

Texture ProductCue2D::UpdateCue(int cueNumber) {
    index = cueNumber;
    return UpdateTexture(index);
}

Texture ProductCue2D::UpdateTexture(int cueNumber) {
    cue2DIndex = QString::number(cueNumber);
    cueDefault2DTexture = cuePicture(cueNumber);
    cue2dMaterial->texture = firstTextures.front() = cueDefault2DTexture;
    return cueDefault2DTexture;
}

Routine ProductCue2D::SetSources() {
    co_await ProductWithTexturs2D::SetSources();
    mainCue2DTexture = chosenPictures.value(0);
    if (!mainCue2DTexture) UpdateTexture(index);
}

void ProductCue2D::ForgetChoice(int cueNumber) {
    dropChoice();
    mainCue2DTexture = {};
    UpdateCue(cueNumber);
}

} // namespace korvi
