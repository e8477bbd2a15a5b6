#include "products/Load2DCue.h"

#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolPlayer.h"
#include "products/LookExchange.h"
#include "products/ProductCue2D.h"
#include "products/ProductType.h"

namespace korvi {
namespace {

int ownCueNumber() { return BallPoolPlayer::mainPlayer() ? BallPoolPlayer::mainPlayer()->cue : 0; }

} // namespace

Handle<ProductCue2D> Load2DCue::product() { return LookExchange::keptProduct(productCue2D); }

Texture Load2DCue::SetCue_2DTextureOnChangeTurn(int cueIndex) {
    product()->UpdateCue(cueIndex);
    myTurn_ = BallPoolPlayer::mainPlayer() && BallPoolPlayer::mainPlayer()->myTurn;
    showCueOfTurn();
    return product()->cue2dMaterial->texture;
}

// Not `cue2DIndex`: during the opponent's turn that is the opponent's own number.
QString Load2DCue::ownCue() {
    const QString address = product()->chosenCueAddress();
    return address.isEmpty() ? QString::number(ownCueNumber()) : address;
}

void Load2DCue::OnStart() { NetworkManager::network().SendRemoteMessage(LookExchange::cueMessage, {ownCue()}); }

Routine Load2DCue::SetOpponentCueURL(QString url) {
    Log::error("Cue ID" + url);
    if (const auto number = DataManager::TryParseInt(url)) {
        opponentCue2DTexture = product()->cuePicture(*number);
    } else {
        const std::vector requests{makeFetch(url)};
        co_await LookExchange::fetchListed(Category::cue2D, requests);
        const BallPoolPlayer* opponent = BallPoolPlayer::otherPlayer();
        const Texture& fetched = requests.front()->texture;
        opponentCue2DTexture = fetched ? fetched : product()->cuePicture(opponent ? opponent->cue : 0);
    }
    showCueOfTurn();
}

Routine Load2DCue::SetCue2DTextureOnChangeTurn(bool myTurn) {
    Log::error(QString("myTurn ID") + (myTurn ? "True" : "False"));
    myTurn_ = myTurn;
    showCueOfTurn();
    co_return;
}

void Load2DCue::takeOwnCue() {
    const Texture& chosen = product()->mainCue2DTexture;
    mainCue2DTexture = chosen ? chosen : product()->cuePicture(ownCueNumber());
}

/// Also when the opponent's cue arrives, so that a late one never shows in the wrong turn.
void Load2DCue::showCueOfTurn() {
    takeOwnCue();
    if (const Texture& picture = myTurn_ ? mainCue2DTexture : opponentCue2DTexture)
        product()->cue2dMaterial->texture = picture;
}

void Load2DCue::onDisable() {
    if (!productCue2D || !mainCue2DTexture) return;
    productCue2D->UpdateCue(ownCueNumber());
    productCue2D->cue2dMaterial->texture = mainCue2DTexture;
}

} // namespace korvi
