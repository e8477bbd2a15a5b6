/*
 * Ties one label to `LocalizationManager`: the constructor registers and fills it, language
 * changes arrive through `UpdateUI`, and the destructor unregisters it. An update settles
 * direction and alignment before the text, then signals the label once.
 */
#include "localization/LocalizedComponent.h"

namespace korvi {
namespace {

constexpr QChar rightToLeftMark(0x200F);

Qt::Alignment movedTo(Qt::AlignmentFlag side, Qt::AlignmentFlag otherSide, Qt::Alignment alignment) {
    // Left and top becomes right and top when moved to the right; a centred text has no side flag
    // to move and stays.
    return alignment.testFlag(otherSide) ? alignment.setFlag(otherSide, false) | side : alignment;
}

} // namespace

LocalizedComponent::LocalizedComponent(ui::KeyedText& label) : m_Key(label.key()), m_TextMesh(label) {
    // Without a manager the label stays as it is.
    if (!m_LocalizationManager) return;
    if (!m_Key.isEmpty() && !m_LocalizationManager->HasKey(m_Key)) Log::fault("No text for the key " + m_Key);
    m_LocalizationManager->AddLanguageListener(*this);
    // `GetValue` comes first because it sets what `GetFontAsset` returns.
    const QString value = m_LocalizationManager->GetValue(m_Key);
    LocalizedComponent::UpdateUI(value, m_LocalizationManager->GetFontAsset());
}

LocalizedComponent::~LocalizedComponent() {
    // The manager holds a bare pointer to this object, which must not outlive it.
    if (m_LocalizationManager) m_LocalizationManager->RemoveLanguageListener(*this);
}

void LocalizedComponent::UpdateUI(const QString& value, const QString& font) {
    ConfigureComponent();
    // A label without a key keeps its own text and font, but still follows the direction.
    if (!m_Key.isEmpty()) {
        // Qt takes a text's direction from its first letter, which may be a Latin name's.
        m_TextMesh.text = m_TextMesh.rightToLeft && !value.isRightToLeft() ? rightToLeftMark + value : value;
        m_TextMesh.fontFamily = font;
    }
    emit m_TextMesh.changed();
}

void LocalizedComponent::ConfigureComponent() {
    // `UpdateAlignment` reads this, so it is set first.
    m_TextMesh.rightToLeft = m_LocalizationManager->m_IsRTL;
    UpdateAlignment();
}

void LocalizedComponent::UpdateAlignment() {
    const Qt::Alignment before(m_TextMesh.alignment);
    const Qt::Alignment after = m_TextMesh.rightToLeft ? GetRightAlignment(before) : GetLeftAlignment(before);
    m_TextMesh.alignment = static_cast<int>(after.toInt()); // QML reads alignments as whole numbers
    // Only a real change of side swaps the margins. A left-aligned label is swapped on going
    // right-to-left, untouched by a second such update, and swapped back on return.
    if (after != before) m_TextMesh.marginsSwapped = !m_TextMesh.marginsSwapped;
}

Qt::Alignment LocalizedComponent::GetRightAlignment(Qt::Alignment alignment) {
    return movedTo(Qt::AlignRight, Qt::AlignLeft, alignment);
}

Qt::Alignment LocalizedComponent::GetLeftAlignment(Qt::Alignment alignment) {
    return movedTo(Qt::AlignLeft, Qt::AlignRight, alignment);
}

} // namespace korvi
