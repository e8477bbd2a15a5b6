#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// The shop's progress panel: follows every download that has a name.
class DownloadProgress : public Component {
    void onEnable() override;

    ui::View downloadProgress{"shop.download"};
    ui::Picture progress{"shop.download.bar"};
    ui::Label downloadProduct{"shop.download.text"};
};

} // namespace korvi
