#pragma once

#include "engine/ui/KeyedText.h"
#include "localization/LocalizationManager.h"

namespace korvi {

/// Keeps one label's text, font, direction and alignment in step with the language, for as long as it lives.
class LocalizedComponent : public ILanguageListener {
public:
    explicit LocalizedComponent(ui::KeyedText& label);
    LocalizedComponent(const LocalizedComponent&) = delete;
    ~LocalizedComponent() override;

    QString GetKey() const override { return m_Key; }
    void UpdateUI(const QString& value, const QString& font) override;
    void ConfigureComponent();
    /// Moves a text to the side on which the language begins; when that flips it, its margins swap too.
    void UpdateAlignment();
    static Qt::Alignment GetRightAlignment(Qt::Alignment alignment);
    static Qt::Alignment GetLeftAlignment(Qt::Alignment alignment);

private:
    QString m_Key;
    Handle<LocalizationManager> m_LocalizationManager = LocalizationManager::Instance();
    ui::KeyedText& m_TextMesh;
};

/// Gives every fixed label of the screens a `LocalizedComponent`.
class LabelTexts : public ui::TextProvider {
    std::shared_ptr<void> attach(ui::KeyedText& label) override { return std::make_shared<LocalizedComponent>(label); }
};

} // namespace korvi
