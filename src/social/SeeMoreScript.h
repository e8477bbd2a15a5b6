#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// A "see more" button whose action is given to it later.
class SeeMoreScript : public Owner {
public:
    explicit SeeMoreScript(const QString& name) : button(name) {
        listen(button.onClick, &SeeMoreScript::OnPressButton);
    }

    void AddListenerToButton(Callback<> action) { ToExecute = std::move(action); }
    void OnPressButton() { ToExecute(); }

    ui::Button button;

private:
    Callback<> ToExecute;
};

} // namespace korvi
