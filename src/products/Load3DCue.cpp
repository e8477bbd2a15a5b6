/*
 * Shows one cue model at a time, chosen by showCueOfTurn from the turn flag and the two prefabs.
 * The own prefab arrives through takeOwnCue and the opponent's through SetOpponentCueURL, in
 * either order, and each calls showCueOfTurn again when it is done. Cues without a model address
 * of their own are passed on to the flat cue loader.
 */
#include "products/Load3DCue.h"

#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/BallPoolGameLogic.h"
#include "products/Cue3DSet.h"
#include "products/Load2DCue.h"
#include "products/LookExchange.h"
#include "products/ProductCue3D.h"
#include "products/ProductType.h"
#include "products/ProductsManagement.h"

namespace korvi {

Handle<ProductCue3D> Load3DCue::product() { return LookExchange::keptProduct(productCue3D); }

Handle<Load2DCue> Load3DCue::flatLook() { return LookExchange::keptProduct(load2DCue); }

void Load3DCue::onCreate() {
    if (!OctaroPoolNetworkGameAdapter::is3DGraphics || BallPoolGameLogic::playMode == PlayMode::Replay)
        setEnabled(false);
}

void Load3DCue::onStart() { start(takeOwnCue()); }

Routine Load3DCue::takeOwnCue() {
    // Puts the built-in cue up during the wait; the second call swaps in the chosen model.
    showCueOfTurn();
    co_await until([this] { return product()->mainCue3DPrefab != nullptr; });
    mainCue3DPrefab = product()->mainCue3DPrefab;
    showCueOfTurn();
}

void Load3DCue::OnStart() {
    const QString& address = product()->cue3DURL;
    NetworkManager::network().SendRemoteMessage(LookExchange::cueMessage,
                                                {address.isEmpty() ? flatLook()->ownCue() : address});
}

Routine Load3DCue::SetOpponentCueURL(QString cueUrl) {
    ProductsManagement::ProductInfo listed(Category::cue3D);
    // An empty text names no model, so the product list is not loaded for it.
    if (!cueUrl.isEmpty()) co_await ProductsManagement::LoadProducts(&listed);
    const QString localUrl = product()->FindUrlForCurrentPlatform(cueUrl, listed.sourceURLInAllPlatform);
    const auto nameOf = &ProductWithAssetBundle::GetNameFromSourceURL;
    if (localUrl.isEmpty()) {
        opponentCue3DPrefab = product()->defaultCue;
        // The text matched no listed model, so the flat loader reads it as a cue number or picture
        // address.
        co_await flatLook()->SetOpponentCueURL(cueUrl);
    } else if (!product()->cue3DURL.isEmpty() && nameOf(product()->cue3DURL) == nameOf(cueUrl)) {
        // Both players have the same model, so the one already loaded serves for both and nothing
        // is fetched.
        opponentCue3DPrefab = product()->mainCue3DPrefab;
    } else {
        const auto request = makeFetch(localUrl);
        co_await DownloadManager::Download(request);
        opponentCue = request->assetBundle;
        // A failed download leaves no package, and the built-in cue is used.
        opponentCue3DPrefab = opponentCue ? opponentCue->loadFirst() : product()->defaultCue;
    }
    showCueOfTurn();
}

Routine Load3DCue::SetCue2DTextureOnChangeTurn(bool myTurn) {
    myTurn_ = myTurn;
    showCueOfTurn();
    co_return;
}

/// The built-in cue stands in for one that has not arrived.
void Load3DCue::showCueOfTurn() {
    auto wanted = myTurn_ ? mainCue3DPrefab : opponentCue3DPrefab;
    if (!wanted) wanted = product()->defaultCue;
    // The comparison saves a rebuild when the turn passes between two players with the same model,
    // such as two built-in cues.
    if (wanted && wanted != shown_) CreateCue(wanted);
}

void Load3DCue::CreateCue(std::shared_ptr<const Model> cuePrefab) {
    if (cue) cue->object().destroy();
    // The prefab is moved here, so the new cue has to be built from shown_ and not from the
    // parameter.
    shown_ = std::move(cuePrefab);
    cue = Cue3DSet::create(*shown_);
    cue->Set();
}

void Load3DCue::onDisable() { opponentCue = nullptr; }

} // namespace korvi
