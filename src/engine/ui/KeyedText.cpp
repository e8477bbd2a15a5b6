#include "engine/ui/KeyedText.h"

#include "engine/Engine.h"

namespace korvi::ui {

void KeyedText::setKey(const QString& key) {
    if (key == key_) return;
    key_ = key;
    link_.reset();
    text.clear();
    if (key_.isEmpty())
        emit changed();
    else
        link_ = engine().service<TextProvider>().attach(*this);
}

} // namespace korvi::ui
