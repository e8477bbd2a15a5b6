/*
 * Turns rooms or single players into list rows. Either update first resets the old buttons, then
 * sends its entries through the one row builder. Selecting a row raises a static event with that
 * row's room or profile.
 */
#include "hub/RoomsListManager.h"

namespace korvi {

void RoomsListManager::UpdateRooms(const std::vector<Room>& rooms) {
    RessetOldButtons(true);
    // The room is captured by value, so a row still has its room after the caller's vector is
    // gone.
    for (const Room& room : rooms) addRow(room.players, unowned([room] { OnSelecRoom.raise(room); }));
}

void RoomsListManager::UpdatePlayers(const PlayerProfiles& players) {
    RessetOldButtons(true);
    for (const PlayerProfilePtr& player : players)
        addRow({player}, unowned([player] { OnSelecPlayerProfile.raise(player); }));
}

void RoomsListManager::addRow(const PlayerProfiles& players, Callback<> onSelected) {
    QVariantList cards;
    for (const PlayerProfilePtr& player : players)
        cards.append(QVariantMap{{"name", player->userName},
                                 {"picture", player->image.url()},
                                 {"level", player->levelXp},
                                 {"prize", player->prize}});
    // The count of buttons so far serves as the new row's index, so it is read before `AddButton`.
    ListButton& button = GetCurrentButton(static_cast<int>(buttons.size()));
    button.show({{"cards", cards}, {"cardGap", buttonsHorizontalDistance}});
    button.whenSelected(std::move(onSelected));
    AddButton(button);
}

} // namespace korvi
