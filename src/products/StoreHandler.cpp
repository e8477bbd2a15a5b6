/*
 * Keeps one cell for each cue in step with the rows on screen, and passes a row's buy and select
 * actions to its cell. FetchCueData stores the pictures and asks the server, onCueList checks the
 * reply, and rebuild fills the cells. Cell i must stay paired with row i, as actions arrive by row
 * number. A selection changes the local player record first, then asks for the list again and
 * sends the record to the server.
 */
#include "products/StoreHandler.h"

#include "backend/ApiReply.h"
#include "backend/Constants.h"
#include "backend/FirebaseHandler.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "backend/SignInManager.h"
#include "backend/UpdateUserDetails.h"
#include "products/CueCell.h"
#include "products/ProductCue2D.h"
#include "screens/UIManager.h"

namespace korvi {

void StoreHandler::OnLeave() {
    // Reading the flag also lowers it, so one raised flag leads to one query.
    if (!std::exchange(CueCell::aSaleWentUnanswered, false)) return;
    KorviPool::Pool::GameManager::GetUserDetails(Player::PlayerData().playerServerId,
                                                 bind([this](bool ok, const QString& text) {
                                                     if (const auto user = replyData<User>(ok, text))
                                                         CueCell::AdoptHoldings(*user);
                                                     // Runs even when the reply holds no user; only the
                                                     // adoption of holdings is skipped then.
                                                     for (const auto& cell : cells) cell->ShowState();
                                                 }));
}

void StoreHandler::onCreate() {
    listen(content.onAction, [this](int row, const QString& action) {
        if (row < 0 || row >= std::ssize(cells)) return;
        if (action == "buy") cells[row]->OnPurchase();
        if (action == "select") cells[row]->Setect();
    });
}

void StoreHandler::FetchCueData(const std::vector<Texture>& cuePictures) {
    cues = cuePictures;
    WebService::Instance()->SendRequest(serverUrl + cueDetail, "", bind(&StoreHandler::onCueList), "GET");
}

void StoreHandler::onCueList(bool ok, const QString& text) {
    if (!ok) return Log::error("FETCH CUE API FAILED!!!!");
    const auto reply = parseRecord<CueListInfo>(text);
    if (!reply || !reply->status) return Log::info("UNABLE TO LOAD CUES");
    // An empty list from the server leaves the present cells standing.
    if (!reply->data.empty()) rebuild(reply->data);
}

// Cells are filled again rather than replaced: the list keeps its place, and a purchase under way keeps its cell.
void StoreHandler::rebuild(const std::vector<CueData>& entries) {
    // Surplus cells go from the end, so the remaining rows keep their numbers: with 5 cells and 3
    // entries, rows 4 and 3 go.
    for (; cells.size() > entries.size(); cells.pop_back()) {
        cells.back()->object().destroy();
        content.remove(content.count() - 1);
    }
    for (int row = 0; row < std::ssize(entries); ++row) {
        if (row == std::ssize(cells)) addCell();
        CueData cue = entries[row];
        cue.OnSelection = bind(&StoreHandler::OnCueSelection_CallBack);
        // There may be fewer pictures than cues; the rest get an empty one.
        cells[row]->SetData(cue, row < std::ssize(cues) ? cues[row] : Texture());
    }
}

void StoreHandler::addCell() {
    // Read before the append, when the count equals the new row's index. The cell's callback keeps
    // this number, which stays right because rows are removed only from the end.
    const int row = content.count();
    content.append({{"number", row}});
    const auto show = [this, row](const ui::Row& values) { content.update(row, values); };
    cells.emplace_back(object().createChild("CueCell").add<CueCell>(bind(show)));
}

void StoreHandler::OnCueSelection_CallBack(int index) {
    FirebaseHandler::LogEvent(Constants::EVENT_CUE_SELECTED, Constants::PARAMETER_SELECTED_CUE_INDEX_VALUE,
                              QString::number(index));
    Log::info("Selected cue " + QString::number(index));
    Player::PlayerData().currentCue = index;
    if (const auto product = scenes().find<ProductCue2D>()) product->ForgetChoice(index);
    for (const Handle<CueCell>& cell : cells) cell->ShowState();
    // Passes the member to the method that assigns it; copying a vector onto itself leaves it
    // unchanged.
    FetchCueData(cues);

    const auto core = KorviPool::Pool::GameManager::Instance();
    const auto refreshCards = [core] { core->uiManager->UpdatePlayerData(Player::PlayerData()); };
    const auto onSaved = [refreshCards](bool ok, const QString&) {
        if (ok) refreshCards();
    };
    core->signInManager->UpdateUser(recordText(UpdateUserDetails(Player::PlayerData())), bind(onSaved));
    // Shows the local choice without waiting for the server; a successful save refreshes the cards
    // once more.
    refreshCards();
}

} // namespace korvi
