#pragma once

#include "engine/scene/Component.h"
#include "localization/Language.h"

namespace korvi {

/// A text that follows the language.
class ILanguageListener {
public:
    virtual ~ILanguageListener() = default;
    virtual QString GetKey() const = 0;
    /// `font` is a family name.
    virtual void UpdateUI(const QString& value, const QString& font) = 0;
};

/// Loads the languages, and keeps the scene's fixed labels in the one that the player chose: English until then.
/// Every scene has one.
class LocalizationManager : public SingleComponent<LocalizationManager> {
public:
    static constexpr const char* LANGUAGE_FILE_PATH = "Localization/Language";
    static constexpr const char* LOCALIZATION_FOLDER_PATH = "Localization/";

    /// The ordinary family, and the Hindi display font's. Without the second, Hindi is shown unconverted.
    std::array<QString, 2> m_FontAssets;
    QStringList m_Languages;
    bool m_IsRTL = false;
    Event<> onLanguageChanged;

    const QString& Language() const { return m_Language_String; }
    /// Takes effect at once and is remembered. A name without a sound resource changes nothing.
    void SetLanguage(const QString& name);
    /// What that language calls itself.
    QString NativeName(const QString& name) { return load(name) ? m_LocalizedDictionary[name].name : name; }
    QString GetValue(const QString& key);
    bool HasKey(const QString& key) const { return m_LocalizedDictionary.value(m_Language_String).ContainsKey(key); }
    /// The family for the text that `GetValue` gave last.
    const QString& GetFontAsset() const { return m_FontAsset; }

    void AddLanguageListener(ILanguageListener& listener);
    void RemoveLanguageListener(ILanguageListener& listener) { std::erase(m_LanguageListeners, &listener); }

private:
    void onCreate() override;
    bool load(const QString& name);
    bool apply(const QString& name);

    std::vector<ILanguageListener*> m_LanguageListeners;
    QHash<QString, korvi::Language> m_LocalizedDictionary;
    QString m_Language_String;
    QString m_FontAsset;
};

} // namespace korvi
