#pragma once

#include "support/Device.h"

namespace korvi::test {

/// The rows of the shop's category list.
enum class Shelf { Cues, Tables, Avatars, AssistedShots, AimLines, Coins, Advertisement };

inline Json worn(Device& device, const char* product) { return device.look()["products"][product]; }

inline void restart(Device& device) {
    device.quit();
    device.launch();
    device.waitForScreen("home");
}

/// Sets the account's coins, and starts the game again so that it knows.
inline void startWithCoins(Device& device, int coins) {
    device.waitForScreen("home");
    device.server().operate({"coins", device.server().userIds().first(), QString::number(coins)});
    restart(device);
}

/// Long enough for a category's icons or a product's files.
inline void letDownloadsFinish(Device& device) { device.run(1); }

inline void enterShopFirstTime(Device& device) {
    device.tap("home.shop");
    device.tap("update.ok");
    letDownloadsFinish(device);
}

inline void openShelf(Device& device, Shelf shelf) {
    device.tap(QString("shop.categories.%1.select").arg(static_cast<int>(shelf)));
    letDownloadsFinish(device);
}

inline void pick(Device& device, Shelf shelf, int row) {
    openShelf(device, shelf);
    device.tap(QString("shop.products.%1.select").arg(row));
    device.run(0.1);
}

/// Confirms the buy window, and the notice that comes with a first purchase.
inline void confirm(Device& device) {
    device.tap("buy.confirm");
    if (device.offers("info.FirstTimeBuy.close")) device.tap("info.FirstTimeBuy.close");
    letDownloadsFinish(device);
}

inline void buy(Device& device, Shelf shelf, int row) {
    pick(device, shelf, row);
    confirm(device);
}

inline void leaveShop(Device& device) {
    device.tap("shop.back");
    device.waitForScreen("home");
}

} // namespace korvi::test
