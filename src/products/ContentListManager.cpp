#include "products/ContentListManager.h"

#include "hub/Pointer.h"

namespace korvi {

ListButton::ListButton(ContentListManager& list, int row) : list_(list), row_(row) {}

void ListButton::show(const ui::Row& values) const { list_->content.update(row_, values); }

void ListButton::whenSelected(Callback<> callback) {
    if (Pointer* pointer = display().isMobile ? object().get<Pointer>() : nullptr)
        listen(pointer->OnSelecButton, [callback] { callback(); });
    else
        onClick_ = std::move(callback);
}

void ListButton::act(const QString& action) {
    if (action == "select") return onClick_();
    if (Pointer* pointer = object().get<Pointer>(); pointer && action == "down") pointer->OnPointerDown();
}

ContentListManager::ContentListManager(const QString& name) : content(name) {
    listen(content.onAction, [this](int row, const QString& action) {
        if (row >= 0 && row < std::ssize(buttons)) buttons[row]->act(action);
    });
}

ListButton& ContentListManager::GetCurrentButton(int number) {
    while (content.count() <= number) content.append({{"number", content.count()}});
    GameObject& cell = object().createChild("Button");
    cell.add<Pointer>();
    return cell.add<ListButton>(*this, number);
}

void ContentListManager::RessetOldButtons(bool hideContentButton) {
    for (const Handle<ListButton>& button : std::exchange(buttons, {})) button->object().destroy();
    content.clear();
    content.setExtra("gap", buttonsVerticalDistance);
    content.setExtra("placeholder", !hideContentButton);
}

} // namespace korvi
