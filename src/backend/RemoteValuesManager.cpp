/*
 * Splits one fetched set of remote values into a stored protocol number and separate events. Each
 * value is parsed on its own into an optional, so one that cannot be read raises nothing and does
 * not hold up the rest. The protocol is stored before the first event is raised.
 */
#include "backend/RemoteValuesManager.h"

#include "backend/Constants.h"
#include "platform/Preferences.h"

namespace korvi {
namespace {

/// The room service's connection protocol on each platform.
struct MultiplayerProtocol {
    int android = 0;
    int iOS = 0;
    KORVI_FIELDS(android, iOS)
};

struct GameUpdateValues {
    QString version;
    bool isMajor = false;
    KORVI_FIELDS(version, isMajor)
};

std::optional<bool> parseBool(const QString& text) {
    // Case and outer spaces do not matter: " TRUE " gives true. Other words, "1" and an empty text
    // give no value, so the caller raises no event.
    const QString word = text.trimmed().toLower();
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

/// Lists compare as versions do: part by part, an absent part lowest.
std::optional<std::vector<int>> parseVersion(const QString& text) {
    // "1.10.2" becomes {1, 10, 2}. An empty text still splits into one empty part, which is not a
    // number, so it is refused just as "1..2" and "1.-2" are.
    std::vector<int> parts;
    for (const QString& part : text.split('.')) {
        bool isNumber = false;
        parts.push_back(part.toInt(&isNumber));
        if (!isNumber || parts.back() < 0) return std::nullopt;
    }
    return parts;
}

} // namespace

void RemoteValuesManager::onEnable() {
    listen(FirebaseHandler::onRemoteValuesFetched, &RemoteValuesManager::OnRemoteValuesFetched);
}

void RemoteValuesManager::OnRemoteValuesFetched(bool ok, const RemoteValues& values) {
    using namespace Constants;
    // A failed fetch leaves the protocol stored earlier in place and raises nothing.
    if (!ok) return;
    SelectMultiplayerProtocol(values);
    checkVersion(values[POOL_VERSION_FIREBASE_KEY_ANDROID]);
    if (const auto only = parseBool(values[KORVI_IS_TOURNAMENT_ONLY_KEY])) onFetchGameMode.raise(*only);
    if (const auto closed = parseBool(values[POOL_IS_UNDER_MAINTENANCE_KEY])) onUnderMaintenanceChecked.raise(*closed);
    if (const auto rules = parseRecord<AdsConditions>(values[POOL_AD_CONDITIONS_KEY]))
        onAdsConditionsCheck.raise(*rules);
}

void RemoteValuesManager::SelectMultiplayerProtocol(const RemoteValues& remoteValues) {
    using Constants::POOL_MULTIPLAYER_PROTOCOL;
    const auto protocol = parseRecord<MultiplayerProtocol>(remoteValues[POOL_MULTIPLAYER_PROTOCOL]);
    if (!protocol) return Log::info(QString("No value found for ") + POOL_MULTIPLAYER_PROTOCOL);
    // Only the low eight bits are kept, so 261 would be stored as 5.
    const int stored = protocol->android & 0xff; // the room service numbers its protocols in one byte
    platform::preferences().setInt(POOL_MULTIPLAYER_PROTOCOL, stored);
    Log::info(QString("%1 key set to : %2").arg(POOL_MULTIPLAYER_PROTOCOL).arg(stored));
}

void RemoteValuesManager::checkVersion(const QString& text) {
    const auto update = parseRecord<GameUpdateValues>(text);
    if (!update) return;
    const auto newest = parseVersion(update->version);
    if (!newest) return;
    // Numbers are compared, not text, so 1.10 is newer than 1.9.5. An empty optional sorts below
    // any list: if the app's own version could not be parsed, every readable one would count as
    // newer.
    const bool isNewer = newest > parseVersion(KORVI_VERSION);
    // Raised for an equal or older version too, as false and false, so listeners get an answer
    // whenever the value is readable.
    onGameUpdateAvailable.raise(isNewer, isNewer && update->isMajor);
}

} // namespace korvi
