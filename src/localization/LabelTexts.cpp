/*
 * Loads the English texts once and gives each label its text when it attaches.
 */
#include "localization/LabelTexts.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace korvi {

LabelTexts::LabelTexts() {
    fromJson(parseJson(readAsset("Localization/English.json").value_or("")), english);
    // `attach` looks keys up in this index, so it must be built first.
    english.CreateDictionary();
}

std::shared_ptr<void> LabelTexts::attach(ui::KeyedText& label) {
    if (!english.ContainsKey(label.key())) Log::fault("No text for the key " + label.key());
    label.text = english.GetValue(label.key());
    emit label.changed();
    // Null, because no later update needs an object kept for the label.
    return nullptr;
}

} // namespace korvi
