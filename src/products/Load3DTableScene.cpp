/*
 * Loads the player's own table scene, then settles with the opponent which of the two tables both
 * play on. loadOwnTable sets ownSceneName_ and isStarted, on which SetOpponentTableURLs waits
 * before it takes the opponent's flat look or fetches its packages. SetTable3DTextureOnStartGame
 * then applies the coin rule, and clears isStarted so that this happens once for each loaded
 * table. The scene names decide whether a scene has to be swapped or just a flat look put on.
 */
#include "products/Load3DTableScene.h"

#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/GameManager.h"
#include "products/Load2DTable.h"
#include "products/LookExchange.h"
#include "products/ProductTable3D.h"
#include "products/ProductType.h"
#include "products/ProductsManagement.h"

namespace korvi {

Handle<ProductTable3D> Load3DTableScene::product() { return LookExchange::keptProduct(productTable3D); }

Handle<Load2DTable> Load3DTableScene::flatLook() { return LookExchange::keptProduct(load2DTable); }

void Load3DTableScene::onCreate() {
    if (!OctaroPoolNetworkGameAdapter::is3DGraphics) setEnabled(false);
}

void Load3DTableScene::onStart() { start(loadOwnTable()); }

Routine Load3DTableScene::loadOwnTable() {
    if (!product()->isSetSources) { // the built-in table stands in while the chosen one is still on its way
        ProductTable3D::LoadTableScene(product()->defaultTableSceneName, nullptr, nullptr);
        co_await until([this] { return product()->isSetSources; });
        ProductTable3D::UnloadTableScene(product()->defaultTableSceneName);
    }
    ownSceneName_ = ProductTable3D::GetTable3DSceneName();
    // Without a saved scene name, the product's current one is used.
    if (ownSceneName_.isEmpty()) ownSceneName_ = product()->tableSceneName;
    product()->LoadOwnTableScene(ownSceneName_);
    // No wait lies between setting ownSceneName_ and this line, so a routine that was waiting for
    // the name also finds isStarted true.
    isStarted = true;
}

bool Load3DTableScene::standsAtBuiltIn() { return product()->tableSceneName == product()->defaultTableSceneName; }

void Load3DTableScene::OnStart() {
    const ProductTable3D& own = *product();
    // Both forms carry three texts. The receiver tells them apart by the last one, which is a
    // colour for the flat look and a scene name otherwise.
    NetworkManager::network().SendRemoteMessage(
        LookExchange::tableMessage, standsAtBuiltIn()
                                        ? flatLook()->ownLook()
                                        : RemoteArguments{own.table3DURL, own.table3DSceneURL, own.tableSceneName});
}

// A colour in the last text, where a table would name its scene, tells of the built-in table in that flat look.
Routine Load3DTableScene::SetOpponentTableURLs(QString table3DURL, QString table3DSceneURL, QString tableSceneName) {
    Log::warning("SetOpponentTableURLs " + tableSceneName);
    // The opponent's message can come before the own table is loaded, and the comparisons below
    // need its name.
    co_await until([this] { return !ownSceneName_.isEmpty(); });
    if (!isStarted) co_return; // the coin rule is settled once
    if (DataManager::TryColorFromString(tableSceneName))
        co_await takeFlatLook(table3DURL, table3DSceneURL, tableSceneName);
    else if (tableSceneName != ownSceneName_)
        co_await fetchOpponentTable(table3DURL, table3DSceneURL, tableSceneName);
    co_await nextFrame();
    start(SetTable3DTextureOnStartGame(LookExchange::applyCoinRule()));
}

/// Two players at the built-in table in one look are at the same table.
Routine Load3DTableScene::takeFlatLook(QString boardURL, QString clothURL, QString clothColor) {
    // With the same look but another own scene, the built-in scene still has to be loaded, yet no
    // look has to be put on it. With another look on the same scene it is the other way round.
    const bool sameLook = flatLook()->ownLook() == RemoteArguments{boardURL, clothURL, clothColor};
    if (sameLook && ownSceneName_ == product()->defaultTableSceneName) co_return;
    co_await flatLook()->takeLooks(boardURL, clothURL, clothColor);
    opponentTableSceneName = product()->defaultTableSceneName;
    opponentWearsFlatLook_ = !sameLook;
}

Routine Load3DTableScene::fetchOpponentTable(QString table3DURL, QString table3DSceneURL, QString tableSceneName) {
    ProductsManagement::ProductInfo listed(Category::table3D);
    co_await ProductsManagement::LoadProducts(&listed);
    const auto localRequest = [&](const QString& url) {
        return makeFetch(product()->FindUrlForCurrentPlatform(url, listed.sourceURLInAllPlatform));
    };
    const auto table = localRequest(table3DURL), room = localRequest(table3DSceneURL);
    // A table needs both packages. If just one address is listed, neither is fetched, and the
    // built-in table is chosen below.
    if (!table->URL.isEmpty() && !room->URL.isEmpty()) {
        co_await DownloadManager::Download(table);
        co_await DownloadManager::Download(room);
    }
    opponentTable = table->assetBundle;
    opponentTableScene = room->assetBundle;
    // The scene's name is the opponent's word too, so the room package has to load a scene of that
    // name; otherwise the built-in table stands in for it.
    const bool isWhole = opponentTable && opponentTableScene && opponentTableScene->load(tableSceneName);
    opponentTableSceneName = isWhole ? tableSceneName : product()->defaultTableSceneName;
    Log::warning("opponentTableSceneName " + opponentTableSceneName);
}

Routine Load3DTableScene::SetTable3DTextureOnStartGame(int number) {
    Log::warning("SetTable3DTextureOnStartGame1");
    co_await nextFrame();
    Log::warning("SetTable3DTextureOnStartGame2");
    const bool sameScene = opponentTableSceneName == ownSceneName_;
    // The exchange comes first in the condition, so the flag is cleared whichever way the routine
    // ends, and a second run stops here.
    if (!std::exchange(isStarted, false) || (sameScene && !opponentWearsFlatLook_)) co_return;
    if (number == LookExchange::moreCoins) ShowMessage(LookExchange::coinRuleText(number));
    // The richer player stays at the own table. An empty name means that the opponent's table gave
    // nothing to change to.
    if (number != LookExchange::fewerCoins || opponentTableSceneName.isEmpty()) co_return;
    // The new scene is loaded before the own one is unloaded at the end, and the look goes on in
    // between. If just the look differs, both scene steps are skipped.
    if (!sameScene) ProductTable3D::LoadTableScene(opponentTableSceneName, opponentTable, opponentTableScene);
    if (opponentWearsFlatLook_) flatLook()->wear(number);
    ShowMessage(LookExchange::coinRuleText(number));
    if (!sameScene) ProductTable3D::UnloadTableScene(ownSceneName_);
}

void Load3DTableScene::ShowMessage(const QString& msg) {
    constexpr float appearTime = 4; // seconds
    if (const auto match = BallPool::GameManager::Instance()) match->ShowGameInfo(msg, appearTime, false);
}

// Lets go of both packages, which were held for as long as the opponent's scene might be needed.
void Load3DTableScene::onDisable() { opponentTable = opponentTableScene = nullptr; }

} // namespace korvi
