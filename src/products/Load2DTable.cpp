/*
 * Exchanges flat table looks with the opponent and puts the one the coin rule picks on the
 * ProductTable2D. SetOpponentTableURLs works in two halves: takeLooks fills the main and opponent
 * fields, then SetTable2DTextureOnStartGame shows one set through wear. Because wear reads just
 * those fields, takeLooks has to finish first.
 */
#include "products/Load2DTable.h"

#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolGameManager.h"
#include "products/LookExchange.h"
#include "products/ProductTable2D.h"
#include "products/ProductType.h"

namespace korvi {

Handle<ProductTable2D> Load2DTable::product() { return LookExchange::keptProduct(productTable2D); }

RemoteArguments Load2DTable::ownLook() {
    const ProductTable2D& own = *product();
    return {own.table2DBoardURL, own.table2DClothURL, DataManager::ColorToString(own.mainTable2DColor)};
}

void Load2DTable::OnStart() { NetworkManager::network().SendRemoteMessage(LookExchange::tableMessage, ownLook()); }

Routine Load2DTable::SetOpponentTableURLs(QString boardURL, QString clothURL, QString clothColor) {
    co_await takeLooks(boardURL, clothURL, clothColor);
    start(SetTable2DTextureOnStartGame(LookExchange::applyCoinRule()));
}

Routine Load2DTable::takeLooks(QString boardURL, QString clothURL, QString clothColor) {
    const std::vector requests{makeFetch(boardURL), makeFetch(clothURL)};
    // An empty or unlisted address leaves its request without a texture, and the default picture
    // below then takes its place.
    co_await LookExchange::fetchListed(Category::table2D, requests);
    co_await nextFrame();

    const ProductTable2D& own = *product();
    const Texture &board = requests[0]->texture, &cloth = requests[1]->texture;
    const Color themeColor = own.themeData.at(static_cast<std::size_t>(own.themeIndex())).colorCode;
    // Text that is no colour falls back to the colour of the player's own theme.
    const Vec3 color(DataManager::TryColorFromString(clothColor).value_or(themeColor));
    opponentTableBoard2DTexture = board ? board : own.tableBoardDefault2DTexture;
    opponentTableCloth2DTexture = cloth ? cloth : own.tableClothDefault2DTexture;
    // The colour comes from the other side, so each channel is held to 0 to 1 and alpha is set to
    // 1: a red of 1.5 becomes 1.
    opponentTable2DColor = {glm::clamp(color, 0.0f, 1.0f), 1};
    // The own look is copied as well, since wear and onDisable show it from these fields.
    mainTableBoard2DTexture = own.mainTableBoard2DTexture;
    mainTableCloth2DTexture = own.mainTableCloth2DTexture;
    mainTable2DColor = own.mainTable2DColor;
}

Routine Load2DTable::SetTable2DTextureOnStartGame(int number) {
    if (number == LookExchange::equalCoins) co_return;
    wear(number);
    if (const auto match = BallPoolGameManager::instance) match->SetGameInfo(LookExchange::coinRuleText(number), false);
}

void Load2DTable::wear(int number) {
    if (number == LookExchange::moreCoins)
        product()->show({mainTableBoard2DTexture, mainTable2DColor, mainTableCloth2DTexture});
    else if (number == LookExchange::fewerCoins)
        product()->show({opponentTableBoard2DTexture, opponentTable2DColor, opponentTableCloth2DTexture});
}

void Load2DTable::onDisable() {
    // The board is empty until takeLooks has run, and then there is no look to put back.
    if (productTable2D && mainTableBoard2DTexture)
        productTable2D->show({mainTableBoard2DTexture, mainTable2DColor, mainTableCloth2DTexture});
}

} // namespace korvi
