/*
 * Downloads a picture, decodes it and crops it to a square texture, or supplies the default avatar
 * from the assets.
 */
#include "backend/ProfilePicture.h"

#include "backend/Extensions.h"
#include "platform/Http.h"

namespace korvi {

Texture defaultProfilePicture() { return Texture::asset("images/avatar.svg"); }

Routine fetchProfilePicture(QString url, Callback<bool, Texture> onFetched) {
    const platform::HttpCall call({.url = url, .transfer = platform::Transfer::download});
    co_await call.finished();
    const Texture square = KorviPool::Extensions::GetCroppedImage(call.ok() ? Texture::decode(call.body()) : Texture());
    // A failed download passes an empty texture along, so it reaches this one report as false.
    onFetched(static_cast<bool>(square), square);
}

} // namespace korvi
