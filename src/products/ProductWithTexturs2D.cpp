/*
 * Puts pictures on a product's materials, taken from fetched sources when there are addresses and
 * otherwise from the profile's built-in ones. Both ways fill chosenPictures, which SetSources then
 * lays onto the materials by index. A place without a picture leaves its material as it is.
 */
#include "products/ProductWithTexturs2D.h"

#include "products/SourceFetching.h"

namespace korvi {

void ProductWithTexturs2D::ResetWhenBackToEditor() {
    // `at` throws when firstTextures is shorter than materials, so there must be a first picture
    // for each material.
    for (std::size_t index = 0; index < materials.size(); ++index) materials[index]->texture = firstTextures.at(index);
}

Routine ProductWithTexturs2D::InitializeProduct(ProductProfile profile) {
    co_await Product::InitializeProduct(profile);
    co_await ApplySources();
}

Routine ProductWithTexturs2D::SetSources() {
    if (!sourcesURL.isEmpty()) {
        co_await fetchSources(this);
        takeFetchedPictures();
    } else if (productProfile) {
        // Comes before the built-in pictures are taken, since it would wipe them; a profile
        // without any then ends with no choice.
        dropChoice();
        takeBuiltInPictures(*productProfile);
    }
    for (std::size_t index = 0; index < materials.size(); ++index)
        if (const Texture picture = chosenPictures.value(static_cast<qsizetype>(index)))
            materials[index]->texture = picture;
    updateThis = false;
    co_await nextFrame();
}

void ProductWithTexturs2D::takeBuiltInPictures(const ProductProfile& profile) {
    if (const auto& builtIn = profile.data.defaultProductProfile)
        chosenPictures = QList<Texture>(builtIn->sources.begin(), builtIn->sources.end());
}

void ProductWithTexturs2D::takeFetchedPictures() {
    chosenPictures.resize(std::ssize(parameters));
    for (int index = 0; const auto& request : parameters) {
        if (request->texture) {
            // Kept packed: the pixels are needed only while they go to the graphics card.
            chosenPictures[index] =
                Texture::painted([bytes = request->bytes] { return Texture::decode(bytes).image(); });
            SaveSourceURL(index, request->URL);
        }
        request->SetData({}, {}, {}, {});
        ++index;
    }
}

QString ProductWithTexturs2D::chosenAddress(int index) const {
    // `value` gives an empty picture for an index outside the list, so such an index yields "".
    return chosenPictures.value(index) ? GetSourcesURL(index) : QString();
}

void ProductWithTexturs2D::dropChoice() {
    sourcesURL.clear();
    chosenPictures.clear();
    forgetSources(*this);
}

} // namespace korvi
