#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

class ContentListManager;

/// One row of a `ContentListManager`, on an object of its own to which the list adds the row's panel.
class ListButton : public Component {
public:
    ListButton(ContentListManager& list, int row);

    /// Changes these values of the row, and keeps its others.
    void show(const ui::Row& values) const;
    /// Calls back when the row is tapped: through a `Pointer` on a phone, else on a click.
    void whenSelected(Callback<> callback);

private:
    friend class ContentListManager;
    void act(const QString& action);

    Handle<ContentListManager> list_;
    int row_;
    Callback<> onClick_;
};

/// A vertical list of buttons. Its QML delegate sends the actions "down" and "select", and reads the extras
/// `gap` and `placeholder`.
class ContentListManager : public Component {
public:
    float buttonsVerticalDistance = 20; // design units
    float buttonsHorizontalDistance = 30;

    /// A new button for that row. Fill it, then add it.
    ListButton& GetCurrentButton(int number);
    /// Empties the list. Unless it is hidden, the list's placeholder shows until there are rows again.
    void RessetOldButtons(bool hideContentButton);
    void AddButton(ListButton& button) { buttons.emplace_back(button); }
    void ScrollToTop() { content.scrollTo(0); }

protected:
    /// `name` is that of the `RowList` in QML.
    explicit ContentListManager(const QString& name);

    ui::Rows content;
    std::vector<Handle<ListButton>> buttons;

private:
    friend class ListButton;
};

} // namespace korvi
