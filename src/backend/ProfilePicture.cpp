#include "backend/ProfilePicture.h"

#include "platform/Http.h"

namespace korvi {

Texture defaultProfilePicture() { return Texture::asset("images/avatar.svg"); }

Texture squarePicture(const Texture& picture) {
    const QImage image = picture.image();
    const int side = std::min(image.width(), image.height());
    return Texture(image.copy(0, 0, side, side));
}

Routine fetchProfilePicture(QString url, Callback<bool, Texture> onFetched) {
    const platform::HttpCall call({.url = url});
    co_await call.finished();
    const Texture square = call.ok() ? squarePicture(Texture::decode(call.body())) : Texture();
    onFetched(static_cast<bool>(square), square);
}

} // namespace korvi
