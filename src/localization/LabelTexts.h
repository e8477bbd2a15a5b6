#pragma once

#include "engine/ui/KeyedText.h"
#include "localization/Language.h"

namespace korvi {

/// Gives the screens' fixed labels their texts.
class LabelTexts : public ui::TextProvider {
public:
    LabelTexts();
    std::shared_ptr<void> attach(ui::KeyedText& label) override;

private:
    Language english;
};

} // namespace korvi
