/*
 * Restarts a label whenever its key or designed alignment really changes: old results are cleared,
 * then the provider fills them in again.
 */
#include "engine/ui/KeyedText.h"

#include "engine/Engine.h"

namespace korvi::ui {

void KeyedText::setKey(const QString& key) {
    if (std::exchange(key_, key) != key) attach();
}

void KeyedText::setDesignedAlignment(int designed) {
    if (std::exchange(designedAlignment_, designed) != designed) attach();
}

void KeyedText::attach() {
    // Dropped first, which ends the old attachment before the fields it filled are reset.
    link_.reset();
    text.clear();
    fontFamily.clear();
    alignment = designedAlignment_;
    marginsSwapped = false;
    if (key_.isEmpty())
        emit changed();
    else
        link_ = engine().service<TextProvider>().attach(*this);
}

} // namespace korvi::ui
