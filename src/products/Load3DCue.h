#pragma once

#include "engine/render/ContentPackage.h"
#include "engine/scene/Component.h"

namespace korvi {

class Cue3DSet;
class Load2DCue;
class ProductCue3D;

/// Shows the cue model of the player whose turn it is, and swaps cues with an online opponent. The built-in cue wears
/// the flat cue's picture, so a player with it tells of that picture instead, as with a flat cue.
class Load3DCue : public Component {
public:
    Handle<Cue3DSet> cue;
    std::shared_ptr<const Model> opponentCue3DPrefab;
    std::shared_ptr<const Model> mainCue3DPrefab;
    ContentPackageRef opponentCue;

    /// Tells the opponent of the player's own cue, once the opponent is at the table.
    void OnStart();
    /// `cueUrl` is the opponent's word: only the product list's address of the same name is fetched.
    Routine SetOpponentCueURL(QString cueUrl);
    Routine SetCue2DTextureOnChangeTurn(bool myTurn);
    void CreateCue(std::shared_ptr<const Model> cuePrefab);

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    Handle<ProductCue3D> product();
    Handle<Load2DCue> flatLook();
    Routine takeOwnCue();
    void showCueOfTurn();

    Handle<ProductCue3D> productCue3D;
    Handle<Load2DCue> load2DCue;
    std::shared_ptr<const Model> shown_;
    bool myTurn_ = true;
};

} // namespace korvi
