#include "driver/Driver.h"
#include "engine/ui/Registry.h"

namespace korvi::driver {
namespace {

/// In the menu: the support chat's list from the top down, scrolled into view or not, the player's texts that the
/// server has not taken yet, and the badge's text.
const LookFields chatFields([](Driver&, Json& reply) {
    const ui::WidgetState* list = ui::registry().findClaimed("chat.messages");
    if (!list) return;
    QStringList texts;
    QStringList undelivered;
    for (int row = 0; row < list->rows.count(); ++row) {
        texts.prepend(list->rows.at(row)["text"].toString());
        if (!list->rows.at(row)["delivery"].toString().isEmpty()) undelivered.prepend(texts.front());
    }
    reply["chat"] = toJson(texts);
    reply["chatUndelivered"] = toJson(undelivered);
    const bool hasBadge = ui::registry().findClaimed("home.chatBadge")->visible;
    reply["chatBadge"] = toJson(hasBadge ? ui::registry().findClaimed("home.chatBadge.count")->text : QString());
});

} // namespace
} // namespace korvi::driver
