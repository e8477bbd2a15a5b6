#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <deque>

namespace korvi {

/// Empties a screen's text fields whenever it opens, and when it closes, so that no password lingers.
class InputFieldsCleaner : public Component {
public:
    InputFieldsCleaner(const QString& screenName, const QStringList& fieldNames) : screen(screenName) {
        for (const QString& name : fieldNames) inputFields.emplace_back(screenName + '.' + name);
    }

    void CleanInputFields() {
        for (ui::Field& field : inputFields) field.setText({});
    }

private:
    void onEnable() override {
        CleanInputFields();
        listen(screen.onVisibleChanged, &InputFieldsCleaner::CleanInputFields);
    }

    ui::View screen;
    std::deque<ui::Field> inputFields;
};

} // namespace korvi
