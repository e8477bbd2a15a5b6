#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// An on-screen log that outlives scene changes.
class DebugManager : public SingleComponent<DebugManager> {
public:
    /// After this many lines the panel starts afresh.
    int linesMaxCount = 20;

    /// Does nothing without a panel.
    static void DebugLog(const QString& line) {
        if (const auto panel = Instance()) panel->addLine(line);
    }

private:
    void onCreate() override {
        if (claimInstance()) object().keepAcrossScenes();
    }
    void addLine(const QString& line) {
        if (++linesCount > linesMaxCount) {
            text.setText({});
            linesCount = 0;
        }
        text.setText(text.text() + line + '\n');
    }

    ui::Label text{"debugLog"};
    int linesCount = 0;
};

} // namespace korvi
