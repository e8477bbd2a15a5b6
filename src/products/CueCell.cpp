#include "products/CueCell.h"

#include "backend/ApiReply.h"
#include "backend/CoinBook.h"
#include "backend/Constants.h"
#include "backend/Extensions.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "backend/User.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

Popup& dialog() { return KorviPool::Pool::GameManager::Instance()->uiManager->popup; }

} // namespace

void CueCell::AdoptHoldings(const User& user) {
    PlayerData& player = Player::PlayerData();
    if (user._id != player.playerServerId) return;
    player.currentGold = CoinBook::coinsOf(user);
    player.boughtCues = user.boughtCues;
    player.currentCue = user.currentCue;
    KorviPool::Pool::GameManager::Instance()->uiManager->UpdatePlayerData(player);
}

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
        onPurchaseReply(cue, replyData<User>(ok && jsonField<bool>(parseJson(text), "status"), text));
    };
    WebService::Instance()->SendRequest(Constants::POOL_API_BASE_URL() + Constants::POOL_API_CUE_PURCHASE_URL,
                                        recordText(CuePurchaseInfo{MyData.type}), bind(onReply), "POST");
}

void CueCell::onPurchaseReply(const CueData& cue, const std::optional<User>& record) {
    isBeingBought = false;
    PlayerData& player = Player::PlayerData();
    if (!record) {
        player.currentGold += cue.price;
        aSaleWentUnanswered = true;
        dialog().Show("Oops!", "There waas an error buying this product. Please try again later.", PopUpType::Ok);
        // A sale that was late or whose answer was lost may still have been made: the server's record says.
        return KorviPool::Pool::GameManager::GetUserDetails(player.playerServerId,
                                                            bind([this](bool ok, const QString& text) {
                                                                if (const auto user = replyData<User>(ok, text))
                                                                    AdoptHoldings(*user);
                                                                ShowState();
                                                            }));
    }
    AdoptHoldings(*record);
    cue.OnSelection(cue.type);
    Log::info("Cue Purchased");
}

} // namespace korvi
