#pragma once

#include "engine/ui/WidgetEvent.h"
#include "engine/ui/WidgetState.h"

#include <map>

namespace korvi::ui {

/// Where the game's widget models and the QML controls meet, by name. QML knows it as `Widgets`.
class Registry : public QObject {
    Q_OBJECT
    /// Loads every screen, shown or not, so that `mismatches` can see all controls.
    Q_PROPERTY(bool loadEverything MEMBER loadEverything_ NOTIFY loadEverythingChanged)

public:
    /// For a QML control. Null for the empty name.
    Q_INVOKABLE korvi::ui::WidgetState* get(const QString& name);

    /// For a model. The first to claim a name finds its state fresh; later ones share it.
    WidgetState& claim(const QString& name);
    void release(WidgetState& state);
    /// Null unless a model holds the name.
    WidgetState* findClaimed(const QString& name) const;

    /// The overlays on screen, the last shown last.
    QStringList openOverlays;
    /// Any button, after its own handlers.
    WidgetEvent<QString> onClicked{clicked_, subscriptions_};

    void forgetControls();
    /// The names that only one side knows.
    QStringList mismatches() const;

signals:
    void loadEverythingChanged();

private:
    friend class WidgetState;
    WidgetState& stateOf(const QString& name);

    Event<QString> clicked_;
    std::vector<Subscription> subscriptions_;
    std::map<QString, std::unique_ptr<WidgetState>> states_;
    bool loadEverything_ = false;
};

Registry& registry();

} // namespace korvi::ui
