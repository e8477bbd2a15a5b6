/*
 * Keeps two separate stores. Game data is a table loaded on first use, changed in memory and
 * written to file by `SaveGameData` when marked unsaved. Settings go straight to the preferences,
 * which is also where their getters read; a second table records those set in this run, and its
 * text is raised whenever it changes.
 */
#include "hub/DataManager.h"

#include "hub/DownloadManager.h"
#include "platform/Preferences.h"

#include <QRegularExpression>

namespace korvi {
namespace {

using Data = DataManager::Data;

// Made on first use by `stores`, and from then on it saves the game data at shutdown, whether or
// not a component exists.
struct Stores : Owner {
    Stores() { listen(engine().onShutDown, &DataManager::SaveGameData); }

    std::optional<DataManager::Table> gameDataDictionary;
    /// The files hold what `gameDataDictionary` holds.
    bool gameDataSaved = true;
    DataManager::Table gameStateDictionary;
    QString gameState;
};

Stores& stores() { return engine().service<Stores>(); }

DataManager::Table& gameData() {
    auto& table = stores().gameDataDictionary;
    // Every access goes through here, so the file is read once, before the first read or write of
    // a key.
    if (!table) table = DownloadManager::LoadGameDataFromDocumends();
    return *table;
}

void putData(const QString& key, const Data& entry) {
    const auto [stored, isNew] = gameData().try_emplace(key, entry);
    // A new key already holds `entry` after `try_emplace`, so the comparison sees no change and
    // `isNew` has to mark it. Putting "5" over "5" leaves the store saved; putting "6" over it
    // does not.
    if (std::exchange(stored->second, entry) != entry || isNew) stores().gameDataSaved = false;
}

QString dataText(const QString& key, Data::Type type) {
    const auto found = gameData().find(key);
    // The type must match as well: a key set as the integer 7 gives an empty text to
    // `GetFloatData`, which then returns 0.
    return found != gameData().end() && found->second.typeId == type ? found->second.value : QString();
}

void recordSetting(const QString& key, const Data& entry, const std::function<void()>& writePreference) {
    static const QRegularExpression reserved(R"([\[\];{}])");
    // Brackets and semicolons delimit the records of the text built below, so a value holding one
    // would split its record. The refusal comes before either store is touched.
    if (entry.value.contains(reserved))
        return Log::error(entry.value + ": the value can not have characters such as [ ; { ");

    stores().gameStateDictionary[key] = entry;
    writePreference();
    platform::preferences().save();

    QString text;
    // The integer 3 under "volume" becomes "[1;volume;3]". The map is ordered by key, so equal
    // settings give equal text in whatever order they were set.
    for (const auto& [name, data] : stores().gameStateDictionary)
        text += '[' + QString::number(data.typeId) + ';' + name + ';' + data.value + ']';
    // The new text is stored before the event is raised, and writing the same value again raises
    // nothing.
    if (std::exchange(stores().gameState, text) != text) DataManager::OngameStateChanged.raise(text);
}

} // namespace

void DataManager::onCreate() {
    // Only the component that claims the instance lives on across scenes.
    if (claimInstance()) object().keepAcrossScenes();
}

void DataManager::onDisable() {
    // A component that is not the instance leaves without saving.
    if (isInstance()) SaveGameData();
}

void DataManager::SetIntData(const QString& key, int value) { putData(key, {Data::Int, QString::number(value)}); }
int DataManager::GetIntData(const QString& key) { return TryParseInt(dataText(key, Data::Int)).value_or(0); }
void DataManager::SetFloatData(const QString& key, float value) { putData(key, {Data::Float, FloatToString(value)}); }
float DataManager::GetFloatData(const QString& key) { return TryParseFloat(dataText(key, Data::Float)).value_or(0); }
void DataManager::SetStringData(const QString& key, const QString& value) { putData(key, {Data::String, value}); }
QString DataManager::GetStringData(const QString& key) { return dataText(key, Data::String); }
void DataManager::SetColorData(const QString& key, Color color) { SetStringData(key, ColorToString(color)); }
std::optional<Color> DataManager::GetColorData(const QString& key) { return TryColorFromString(GetStringData(key)); }

void DataManager::DeleteKeyData(const QString& key) {
    if (gameData().erase(key) > 0) stores().gameDataSaved = false;
}

void DataManager::SaveGameData() {
    // Takes the result of the save, so after a failure the data still counts as unsaved and the
    // next call tries again.
    if (!stores().gameDataSaved) stores().gameDataSaved = DownloadManager::SaveGameDataToDocumends(gameData());
}

void DataManager::SetInt(const QString& key, int value) {
    recordSetting(key, {Data::Int, QString::number(value)}, [&] { platform::preferences().setInt(key, value); });
}

void DataManager::SetFloat(const QString& key, float value) {
    recordSetting(key, {Data::Float, FloatToString(value)}, [&] { platform::preferences().setFloat(key, value); });
}

void DataManager::SetString(const QString& key, const QString& value) {
    recordSetting(key, {Data::String, value}, [&] { platform::preferences().setString(key, value); });
}

int DataManager::GetInt(const QString& key) { return platform::preferences().getInt(key); }
float DataManager::GetFloat(const QString& key) { return platform::preferences().getFloat(key); }
QString DataManager::GetString(const QString& key) { return platform::preferences().getString(key); }

void DataManager::DeleteKey(const QString& key) {
    stores().gameStateDictionary.erase(key);
    platform::preferences().remove(key);
}

} // namespace korvi
