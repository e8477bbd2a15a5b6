#include "backend/Player.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"

namespace korvi {
namespace {

/// The format has no escape for its separator.
QString textField(QString text) { return text.replace(';', ','); }
QString flagField(bool flag) { return flag ? "True" : "False"; }

/// The opponent's device states its name here, so it is cleared as the server clears the names it keeps: of control
/// characters and of those that turn the direction of the text after them.
QString shownName(QString name) {
    name.removeIf([](QChar character) {
        const char16_t code = character.unicode();
        return character.category() == QChar::Other_Control || code == u'\u061C' || code == u'\u200E' ||
               code == u'\u200F' || (code >= u'\u202A' && code <= u'\u202E') ||
               (code >= u'\u2066' && code <= u'\u2069');
    });
    return name;
}

/// Reads the closed fields in turn. One that is absent leaves its value alone; one that is unreadable spoils the text.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : fields_(text.split(';')) { fields_.removeLast(); }

    bool isEmpty() const { return fields_.isEmpty(); }
    bool isSpoilt() const { return spoilt_; }

    template <class... Values>
    void read(Values&... values) {
        ((isEmpty() ? void() : parse(fields_.takeFirst(), values)), ...);
    }

private:
    static void parse(const QString& field, QString& value) { value = field; }
    void parse(const QString& field, int& value) {
        const auto number = DataManager::TryParseInt(field);
        spoilt_ = spoilt_ || !number;
        value = number.value_or(0);
    }
    void parse(const QString& field, bool& value) {
        const QString word = field.trimmed().toLower();
        value = word == "true";
        spoilt_ = spoilt_ || (!value && word != "false");
    }

    QStringList fields_;
    bool spoilt_ = false;
};

} // namespace

QString NetworkManager::PlayerToString(const PlayerProfilePtr& playerProfile) {
    if (!playerProfile) return {};
    const PlayerProfile& profile = *playerProfile;
    const QStringList fields{textField(profile.id),
                             QString(profile.imageURL).replace(';', "%3B"),
                             textField(profile.imageName),
                             textField(profile.userName),
                             QString::number(static_cast<int>(profile.state)),
                             QString::number(profile.coins),
                             QString::number(profile.prize),
                             QString::number(Player::PlayerData().currentCue),
                             QString::number(Player::PlayerData().xpLevel()),
                             QString::number(profile.theme),
                             flagField(profile.isPrivate),
                             flagField(profile.isTournament)};
    return fields.join(';') + ';';
}

PlayerProfilePtr NetworkManager::PlayerFromString(const QString& playerData, const ChackIsFriend& friendChecker) {
    PlayerProfileDataInfo info{.id = "-1", .levelxp = 1};
    int state = static_cast<int>(PlayerState::Offline);
    FieldReader reader(playerData);
    const bool hasId = !reader.isEmpty();
    reader.read(info.id, info.imageURL, info.imageName, info.userName, state, info.coins, info.prize, info.cue,
                info.levelxp, info.theme, info.isPriavte, info.isTournament);
    if (reader.isSpoilt()) return nullptr;
    info.userName = shownName(info.userName);
    info.state = static_cast<PlayerState>(state);
    info.isFriend = hasId && friendChecker && friendChecker(info.id);
    return std::make_shared<PlayerProfile>(info);
}

} // namespace korvi
