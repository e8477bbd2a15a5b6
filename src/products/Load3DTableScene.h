#pragma once

#include "engine/render/ContentPackage.h"
#include "engine/scene/Component.h"

namespace korvi {

class Load2DTable;
class ProductTable3D;

/// Brings the player's 3D table into the match, and swaps tables with an online opponent; both then play on the
/// richer player's table. The built-in table wears the flat table's look, so a player on it tells of that look instead,
/// as a flat table would.
class Load3DTableScene : public Component {
public:
    QString opponentTableSceneName;
    ContentPackageRef opponentTable;
    ContentPackageRef opponentTableScene;
    /// The own table stands, and the coin rule has not been settled.
    bool isStarted = false;

    /// Tells the opponent of the player's own table, once the opponent is at the table.
    void OnStart();
    /// The texts are the opponent's word: only listed packages are fetched, and only their own scene is loaded.
    Routine SetOpponentTableURLs(QString table3DURL, QString table3DSceneURL, QString tableSceneName);
    /// `number` is the outcome of the coin rule.
    Routine SetTable3DTextureOnStartGame(int number);
    void ShowMessage(const QString& msg);

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    Handle<ProductTable3D> product();
    Handle<Load2DTable> flatLook();
    bool standsAtBuiltIn();
    Routine loadOwnTable();
    Routine fetchOpponentTable(QString table3DURL, QString table3DSceneURL, QString tableSceneName);

    Routine takeFlatLook(QString boardURL, QString clothURL, QString clothColor);

    Handle<ProductTable3D> productTable3D;
    Handle<Load2DTable> load2DTable;
    QString ownSceneName_;
    /// The opponent stands at the built-in table in a look of its own, which the poorer player takes on.
    bool opponentWearsFlatLook_ = false;
};

} // namespace korvi
