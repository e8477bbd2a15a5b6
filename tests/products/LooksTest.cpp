/*
 * Checks which cue, table and scene of an opponent are shown, and what remains when a picture or
 * package is refused. A scripted server serves a product list with its files and records the
 * requests, so a test can tell a look that was refused unasked from one that failed to load. The
 * routines run to their end through finish, after which the materials of the spawned products are
 * compared with the pictures and themes they should carry.
 */
#include "art/CueArt.h"
#include "engine/render/MeshRenderer.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/OctaroPoolPlayer.h"
#include "products/GradientTool.h"
#include "products/Load2DCue.h"
#include "products/Load2DTable.h"
#include "products/Load3DTableScene.h"
#include "products/ProductCue2D.h"
#include "products/ProductTable2D.h"
#include "products/ProductTable3D.h"
#include "products/ProductsManagement.h"
#include "products/ThemedTable.h"
#include "support/EngineFixture.h"
#include "support/ScriptedServer.h"

namespace korvi::test {
namespace {

// One plain colour, so a single pixel is enough to tell which picture a material shows.
QByteArray png(const QColor& color) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(color);
    return Texture(image).encodePng();
}

/// The local player is the poorer one, so the opponent's word counts.
class Looks : public EngineFixture {
protected:
    Looks() {
        const QString list =
            "<Products><Table2D><P><SourcesURL><U>%1/red.png</U></SourcesURL></P></Table2D><Table3D><P>"
            "<SourcesURL><U>%1/t_hall.glb</U><U>%1/t_cut.glb</U></SourcesURL></P></Table3D></Products>";
        const QByteArray hall = ContentPackage::pack(cueModel("Hall", cueMaterial({})));
        // The blue picture is served but not listed, so a missing file cannot be the reason it
        // stays unseen. The cut package is listed but lacks its last four bytes, so it arrives and
        // cannot be opened.
        files = {{"/list", list.arg(server.url()).toUtf8()},
                 {"/red.png", png(Qt::red)},
                 {"/unlisted.png", png(Qt::blue)},
                 {"/t_hall.glb", hall},
                 {"/t_cut.glb", hall.chopped(4)}};
        server.script = [this](const ScriptedServer::Request& request) {
            return ScriptedServer::reply(files.value(request.path), files.contains(request.path) ? 200 : 404);
        };
        ProductsManagement::productsPath = server.url("/list");
        BallPoolPlayer::players = {std::make_shared<OctaroPoolPlayer>(0, "Poor", 10, Texture(), "", 1, 0, 0),
                                   std::make_shared<OctaroPoolPlayer>(1, "Rich", 20, Texture(), "", 2, 0, 0)};
    }

    void finish(Routine routine) {
        const RoutineHandle running = start(std::move(routine));
        // A failed ASSERT leaves this helper only; the calling test goes on to its own checks. The
        // extra frames let work that the routine left behind take effect.
        ASSERT_TRUE(runUntil([&] { return !running.running(); }, 2));
        runFrames(4);
    }
    bool wasFetched(const QString& path) const {
        // Looks at what was asked for, not at what was answered, so a request that ended in a 404
        // would count too.
        return std::ranges::any_of(server.requests, [&](const auto& request) { return request.path == path; });
    }

    ScriptedServer server;
    QMap<QString, QByteArray> files;
    ProductCue2D& cue = spawn<ProductCue2D>();
    ProductTable2D& table = spawn<ProductTable2D>();
};

TEST_F(Looks, AnOpponentsCueIsANumberOfTheTableOrNothing) {
    auto& loader = spawn<Load2DCue>();
    // A number picks the picture, and one out of range, such as 99 or -1, gives picture 0. Text
    // that is no number, an address included, gives picture 2, the same number the fixture passes
    // for Rich.
    const std::pair<QString, int> cases[] = {
        {"3", 3}, {"99", 0}, {"-1", 0}, {"", 2}, {server.url("/unlisted.png"), 2}, {"file:///etc/passwd", 2}};
    finish(loader.SetCue2DTextureOnChangeTurn(false));
    for (const auto& [text, shown] : cases) {
        finish(loader.SetOpponentCueURL(text));
        EXPECT_EQ(cue.cue2dMaterial->texture, cue.cuePicture(shown)) << text.toStdString();
    }
    EXPECT_FALSE(wasFetched("/unlisted.png"));
    // The last case left picture 2 on the cue, so picture 1 shows that disabling the loader puts
    // another look back.
    loader.setEnabled(false);
    EXPECT_EQ(cue.cue2dMaterial->texture, cue.cuePicture(1));
}

TEST_F(Looks, OnlyListedPicturesOfAnOpponentsTableAreShownAndOnlyForTheMatch) {
    table.UpdateTableSelectColor(2);
    // A copy of the theme that was chosen before the opponent's look arrives; refused parts must
    // still match it.
    const ThemeData theme = table.themeData[2];
    auto& loader = spawn<Load2DTable>();
    // The three values are judged separately: the listed picture is shown on the board, while the
    // unlisted one and the unreadable colour leave cloth and colour as the theme set them.
    finish(loader.SetOpponentTableURLs(server.url("/red.png"), server.url("/unlisted.png"), "no colour"));
    EXPECT_EQ(table.boardMaterial->texture.image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(table.clothMaterial->texture, theme.logoTexture);
    EXPECT_TRUE(table.clothColorMaterial->color == theme.colorCode);
    EXPECT_FALSE(wasFetched("/unlisted.png"));
    loader.setEnabled(false);
    EXPECT_EQ(table.boardMaterial->texture, theme.baseTexture);
}

TEST_F(Looks, AnOpponentsSceneComesOnlyFromItsListedPackage) {
    OctaroPoolNetworkGameAdapter::is3DGraphics = true;
    spawn<ProductTable3D>().Initialize();
    // In order: a listed package without the wanted scene, a damaged one, an unlisted one, and one
    // that works. The last is found by its file name alone, since its folder and query are not in
    // the list.
    const std::tuple<const char*, const char*, bool> cases[] = {{"t_hall.glb", "Pool", false},
                                                                {"t_cut.glb", "Hall", false},
                                                                {"t_other.glb", "Hall", false},
                                                                {"iOS/t_hall.glb?v=2", "Hall", true}};
    for (const auto& [file, scene, isShown] : cases) {
        ProductTable3D::UnloadTableScene("DefaultTable");
        // Names under .invalid never resolve, so a scene that does appear was loaded from the
        // listed address on the scripted server.
        const QString address = QString("http://elsewhere.invalid/") + file;
        finish(spawn<Load3DTableScene>().SetOpponentTableURLs(address, address, scene));
        // A ThemedTable that is still there means the default table stayed; none means the
        // opponent's scene took its place. The mesh check below holds for both outcomes, so a
        // refusal never leaves an empty room.
        EXPECT_EQ(scenes().findAll<ThemedTable>().size(), isShown ? 0u : 1u) << file << ' ' << scene;
        EXPECT_TRUE(scenes().find<MeshRenderer>());
    }
}

TEST_F(Looks, AFailedPictureLeavesItsMaterialAndAPickedColourOutlastsThemes) {
    // The script has no /gone.png and answers 404. An address is reported back only if its picture
    // loaded, so the second one reads as empty and the cloth keeps the theme's logo.
    table.sourcesURL = {server.url("/red.png"), server.url("/gone.png")};
    finish(table.SetSources());
    table.UpdateTableSelectColor(3);
    EXPECT_EQ(table.GetSourcesURL(0), server.url("/red.png"));
    EXPECT_EQ(table.GetSourcesURL(1), "");
    EXPECT_EQ(table.clothMaterial->texture, table.themeData[3].logoTexture);
    EXPECT_TRUE(table.clothColorMaterial->color == Color(1, 0, 0, 1));

    // A picked colour is kept apart from the theme: changing to theme 1 does not replace it.
    GradientTool::OnSelectColor.raise({0, 0.5f, 1, 1});
    table.UpdateTableSelectColor(1);
    EXPECT_TRUE(table.clothColorMaterial->color == Color(0, 0.5f, 1, 1));

    // An empty profile drops both the loaded picture and the picked colour, after which theme 1
    // shows in full.
    finish(table.InitializeProduct({}));
    EXPECT_EQ(table.GetSourcesURL(0), "");
    EXPECT_EQ(table.boardMaterial->texture, table.themeData[1].baseTexture);
    EXPECT_TRUE(table.clothColorMaterial->color == table.themeData[1].colorCode);
}

TEST_F(Looks, APackagesAddressIsFoundForTheRunningPlatform) {
    auto& product = spawn<ProductTable3D>();
    const QStringList listed{"p/iOS/cue_gold.pkg", "p/Android/cue_red.pkg", "p/Android/cue_gold.pkg?x=1",
                             "p/cue_gold.pkg"};
    // Matching goes by file name. Before Android is set, the gold cue resolves to the entry
    // without a platform folder, and the red one, listed for Android alone, to nothing.
    EXPECT_EQ(product.FindUrlForCurrentPlatform(listed[0], listed), listed[3]);
    EXPECT_EQ(product.FindUrlForCurrentPlatform(listed[1], listed), "");
    product.runningPlatform = RuntimePlatform::Android;
    EXPECT_EQ(product.FindUrlForCurrentPlatform(listed[0], listed), listed[2]);
    // The query is cut off first, then the name is what follows the first underscore: a_b_c?d_e
    // becomes a_b_c and then b_c. In a?b_c the underscore goes with the query, so no name is left.
    EXPECT_EQ(product.GetNameFromSourceURL("a_b_c?d_e"), "b_c");
    EXPECT_EQ(product.GetNameFromSourceURL("a?b_c"), "");
}

} // namespace
} // namespace korvi::test
