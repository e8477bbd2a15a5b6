#include "products/CueCell.h"

#include "backend/Constants.h"
#include "backend/Extensions.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

Popup& dialog() { return KorviPool::Pool::GameManager::Instance()->uiManager->popup; }

} // namespace

void CueCell::SetData(const CueData& cueData, const Texture& mySprite) {
    MyData = cueData;
    uiReferences({{"itemName", MyData.name},
                  {"itemImage", QVariant::fromValue(mySprite)},
                  {"itemCost", KorviPool::Extensions::ToStringGrouped(MyData.price)}});
    ShowState();
}

void CueCell::ShowState() const {
    const PlayerData& player = Player::PlayerData();
    const bool owned = std::ranges::count(player.boughtCues, MyData.type) > 0;
    const bool current = player.currentCue == MyData.type;
    uiReferences({{"canBuy", !owned}, {"canSelect", owned && !current}, {"inUse", owned && current}});
}

void CueCell::OnPurchase() {
    if (isBeingBought) return;
    dialog().Show("Store", "Do you want to get this item?", PopUpType::OkCancel, bind(&CueCell::purchase), {}, "Yes",
                  "No");
}

void CueCell::purchase() {
    PlayerData& player = Player::PlayerData();
    if (player.currentGold < MyData.price)
        return dialog().Show("Oops!", "You do not have enough coins to complete this purchase.", PopUpType::Ok);
    player.currentGold -= MyData.price;
    isBeingBought = true;
    const auto onReply = [this, cue = MyData](bool ok, const QString& text) {
        onPurchaseReply(cue, ok && jsonField<bool>(parseJson(text), "status"));
    };
    WebService::Instance()->SendRequest(Constants::POOL_API_BASE_URL() + Constants::POOL_API_CUE_PURCHASE_URL,
                                        recordText(CuePurchaseInfo{MyData.type}), bind(onReply), "POST");
}

void CueCell::onPurchaseReply(const CueData& cue, bool bought) {
    isBeingBought = false;
    PlayerData& player = Player::PlayerData();
    if (!bought) {
        player.currentGold += cue.price;
        return dialog().Show("Oops!", "There waas an error buying this product. Please try again later.",
                             PopUpType::Ok);
    }
    player.boughtCues.push_back(cue.type);
    cue.OnSelection(cue.type);
    Log::info("Cue Purchased");
}

} // namespace korvi
