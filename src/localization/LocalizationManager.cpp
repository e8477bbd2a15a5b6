/*
 * Loads language files on demand, caches them by name and pushes the current language's texts to
 * the registered listeners. Creation reads the list of languages and applies the stored choice or,
 * failing that, English. A later choice takes the same path and is stored only if it could be
 * applied.
 */
#include "localization/LocalizationManager.h"

#include "engine/core/Assets.h"
#include "hub/DataManager.h"
#include "localization/Utility.h"

namespace korvi {
namespace {

constexpr const char* defaultLanguage = "English";
/// In the file store, because logout deletes the stored settings.
constexpr const char* languageKey = "Language";

} // namespace

void LocalizationManager::onCreate() {
    if (!claimInstance()) return;
    const QString list = QString(readAsset(QString(LANGUAGE_FILE_PATH) + ".txt").value_or("")).trimmed();
    Log::info("LANGUAGES: " + list);
    // "English:Hindi" gives two names; empty parts are dropped.
    m_Languages = list.split(':', Qt::SkipEmptyParts);
    // Falling back does not overwrite the stored choice.
    if (!apply(DataManager::GetStringData(languageKey))) apply(defaultLanguage);
}

void LocalizationManager::SetLanguage(const QString& name) {
    if (!apply(name)) return;
    DataManager::SetStringData(languageKey, name);
    DataManager::SaveGameData();
}

bool LocalizationManager::load(const QString& name) {
    if (m_LocalizedDictionary.contains(name)) return true;
    auto language = parseRecord<korvi::Language>(readAsset(LOCALIZATION_FOLDER_PATH + name + ".json").value_or(""));
    // A language without entries is refused before it reaches the cache, so a later call tries the
    // file again.
    if (!language || language->data.empty()) return false;
    language->CreateDictionary();
    Log::info("LANGUAGE: " + name);
    Log::info(QString("%1 LANGUAGE HAS TOTAL %2 KEYS\n").arg(name).arg(language->GetKeyCount()));
    m_LocalizedDictionary.insert(name, *language);
    return true;
}

bool LocalizationManager::apply(const QString& name) {
    if (!load(name)) return false;
    // Name and direction are set before the loop, because the listeners' texts and layout depend
    // on them.
    m_Language_String = name;
    m_IsRTL = m_LocalizedDictionary[name].isRTL;
    // A changed text can make or destroy other labels.
    for (ILanguageListener* listener : std::vector(m_LanguageListeners)) {
        // The loop runs over a copy, so a listener removed meanwhile must be skipped: its pointer
        // may no longer be valid.
        if (std::ranges::count(m_LanguageListeners, listener) == 0) continue;
        // Must run before `m_FontAsset` is passed on, because it also chooses the font.
        const QString value = GetValue(listener->GetKey());
        listener->UpdateUI(value, m_FontAsset);
    }
    onLanguageChanged.raise();
    return true;
}

QString LocalizationManager::GetValue(const QString& key) {
    const QString text = m_LocalizedDictionary.value(m_Language_String).GetValue(key);
    // Conversion and font go together: the converted codes read as Hindi only in the display font.
    const bool inDisplayFont = m_Language_String == "Hindi" && !m_FontAssets[1].isEmpty();
    m_FontAsset = m_FontAssets[inDisplayFont ? 1 : 0];
    return inDisplayFont ? Utility::ConvertToChanakya(text) : text;
}

void LocalizationManager::AddLanguageListener(ILanguageListener& listener) {
    // Adding twice has no effect. The pointer is not owned, so a listener must remove itself
    // before it dies.
    if (std::ranges::count(m_LanguageListeners, &listener) == 0) m_LanguageListeners.push_back(&listener);
}

} // namespace korvi
