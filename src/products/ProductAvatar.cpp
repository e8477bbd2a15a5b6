/*
 * Settles which avatar the player has, from the applied product or else the saved name, then saves
 * it and tells listeners. An avatar is known by an address or by a name. When the menu is absent,
 * the choice is reported at once and again after a routine has found the menu.
 */
#include "products/ProductAvatar.h"

#include "hub/NetworkManager.h"
#include "hub/SocialEngine.h"
#include "screens/UIManager.h"

namespace korvi {

Handle<UIManager> ProductAvatar::homeMenuManager() {
    if (!_homeMenuManager) _homeMenuManager = scenes().find<UIManager>();
    return _homeMenuManager;
}

Routine ProductAvatar::InitializeProduct(ProductProfile profile) {
    co_await Product::InitializeProduct(profile);
    co_await ApplySources();
}

bool ProductAvatar::IsInUse(const ProductData& data) const {
    return data.iconURL.isEmpty() ? data.name == GetIconName() : data.iconURL == GetIconURL();
}

Routine ProductAvatar::SetSources() {
    if (productProfile) {
        iconeURL = productProfile->data.iconURL;
        // An address empties the name, because AvatarUITool tries the name first and would
        // otherwise not fetch the picture.
        avatarName = iconeURL.isEmpty() ? productProfile->data.name : QString();
    } else {
        avatarName = GetIconName();
    }
    avatarURL = iconeURL;
    SaveIconURL(iconeURL);
    SaveIconName(avatarName);
    if (!avatarURL.isEmpty() || !avatarName.isEmpty()) NetworkManager::social().SetAvatarDataIsLocal(true);
    if (!homeMenuManager()) {
        report();
        restart(waitingForMenu, WaitForHomeMenuManager());
    }
    co_await nextFrame();
}

Routine ProductAvatar::WaitForHomeMenuManager() {
    while (!homeMenuManager()) co_await nextFrame();
    co_await endOfFrame();
    if (homeMenuManager()) report();
}

void ProductAvatar::report() const { CallSetParameters(ProductKind::ProductAvatar, {avatarName, avatarURL}); }

} // namespace korvi
