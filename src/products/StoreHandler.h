#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

class CueCell;
struct CueData;

/// The cue store: lists the server's cues, and sells and selects them on the player's account.
class StoreHandler : public Component {
public:
    QString serverUrl;
    QString cueDetail = "/v1/game/cueList";

    /// Asks for the cue list; entry i is shown with picture i.
    void FetchCueData(const std::vector<Texture>& cuePictures);
    void OnCueSelection_CallBack(int index);
    /// As the player leaves the store: after a sale that went unanswered, the server's record says what was bought.
    void OnLeave();

private:
    void onCreate() override;
    void onCueList(bool ok, const QString& text);
    void rebuild(const std::vector<CueData>& entries);
    void addCell();

    ui::Rows content{"store.cues"};
    std::vector<Handle<CueCell>> cells;
    std::vector<Texture> cues;
};

} // namespace korvi
