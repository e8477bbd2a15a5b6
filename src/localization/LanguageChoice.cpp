/*
 * Fills the language rows on enabling and hands a chosen row to `LocalizationManager`. The mark
 * moves only when the manager reports a change, so a refused language leaves it where it was.
 */
#include "localization/LanguageChoice.h"

#include "localization/LocalizationManager.h"

namespace korvi {

void LanguageChoice::onEnable() {
    const auto manager = LocalizationManager::Instance();
    listen(languages.onAction,
           [manager](int row, const QString&) { manager->SetLanguage(manager->m_Languages.value(row)); });
    listen(manager->onLanguageChanged, &LanguageChoice::refresh);
    // Enabling again would otherwise double the rows.
    languages.clear();
    for (const QString& name : manager->m_Languages) languages.append({{"name", manager->NativeName(name)}});
    refresh();
}

void LanguageChoice::refresh() {
    const auto manager = LocalizationManager::Instance();
    // Rows and `m_Languages` are matched by index, so they must keep the same order.
    for (int row = 0; row < languages.count(); ++row)
        languages.update(row, {{"chosen", manager->m_Languages[row] == manager->Language()}});
}

} // namespace korvi
