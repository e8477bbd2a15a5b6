#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "platform/AccountProvider.h"

namespace korvi::platform {

/// Stands in for a provider's sign-in page. It asks for a name and checks nothing: the same name is the same
/// account on every device. The names used here before are offered again.
class AccountChooser : public SingleComponent<AccountChooser> {
public:
    /// Reports once; the account is empty when the player backs out.
    void choose(const QString& provider, Callback<std::optional<ProviderAccount>> onChosen);

private:
    void onCreate() override;
    void accept(const QString& name);
    void finish(const std::optional<ProviderAccount>& account);

    ui::Overlay view_{"chooser"};
    ui::Label provider_{"chooser.provider"};
    ui::Rows knownNames_{"chooser.accounts"};
    ui::Field name_{"chooser.name"};
    ui::Button continue_{"chooser.continue"};
    ui::Button close_{"chooser.close"};
    Callback<std::optional<ProviderAccount>> onChosen_;
};

} // namespace korvi::platform
