/*
 * Creates the match controller with its HUD, player panels, turn clock and result screen, and
 * later connects it to the table. The work is split in two because the physics, the shot
 * controller and the computer player do not exist yet when `buildMatch` runs. `connectMatch` looks
 * them up in the scene once they do. Within `buildMatch` the parts meet in the `GameManager`, from
 * which the panels take what they need.
 */
#include "app/table/Match.h"

#include "app/Scenes.h"
#include "backend/ProfilePicture.h"
#include "engine/core/Settings.h"
#include "engine/ui/Navigator.h"
#include "match/BallPoolAIManager.h"
#include "match/BallsUIManager.h"
#include "match/CircularTimeController.h"
#include "match/GameManager.h"
#include "match/GameUIController.h"
#include "match/PlayAgainMenu.h"
#include "match/PlayerUI.h"
#include "physics/PhysicsManager.h"
#include "physics/ShotController.h"

namespace korvi {
namespace {

// Each route names the screen it starts from, the event and the target. The chat and the replay
// list open just from the HUD and return through `Route::back`, while the "Show" events work from
// any screen.
std::vector<ui::Route> tableRoutes() {
    using ui::Route;
    return {
        {Route::anywhere, "ShowHUD", "hud"},
        {Route::anywhere, "ShowWinningScreen", "result"},
        {Route::anywhere, "ShowTournamentWinningScreen", "tournamentResult"},
        {"hud", "hud.chat", "quickChat"},
        {"quickChat", "quickChat.back", Route::back},
        {"hud", "replay.picker", "replayList"},
        {"replayList", "replayList.back", Route::back},
    };
}

BallsUIManager& addIcons(GameObject& canvas) {
    auto& icons = canvas.add<BallsUIManager>();
    icons.defaultBall = Texture::asset("images/hud/ball-empty.svg");
    icons.defaultColor = 0x0d1930;
    icons.solidsBallSingle = Texture::asset("images/hud/ball-solid.svg");
    icons.stripesBallSingle = Texture::asset("images/hud/ball-striped.svg");
    const std::array<QColor, 8> colors{0xf5c211, 0x1c55c9, 0xdb2b27, 0x6a2fa3, 0xf47a1c, 0x14894a, 0x8c1f28, 0x16171c};
    // One colour for each of the 15 numbered balls, with index 0 for ball 1. The eight colours
    // start over at index 8, so ball 9 shares yellow with ball 1 and ball 15 shares with ball 7,
    // while ball 8 keeps the last colour to itself.
    for (std::size_t i = 0; i < 15; ++i) icons.ballsColors.push_back(colors[i % colors.size()]);
    // The opponent's device is sent an index into this list, so new ones go at its end.
    for (const QString emoji : {"smile", "laugh", "cool", "love", "wink", "wow", "sad", "angry"})
        icons.chatEmojiImages.push_back(Texture::asset("images/emoji/" + emoji + ".svg"));
    return icons;
}

// Copies two handles out of the match, so the HUD and the icons must be set there before a panel
// is made.
PlayerUI& addPanel(GameObject& canvas, const BallPool::GameManager& match, const QString& name, bool isMainPlayer) {
    auto& panel = canvas.add<PlayerUI>(name, isMainPlayer);
    panel.ballsUIManager = match.ballsUIManager;
    panel.gameUIController = match.gameUIController;
    return panel;
}

TimeController& addTurnClock(GameObject& canvas) {
    auto& clock = canvas.add<CircularTimeController>();
    // A setting of zero or less would leave no time to play, so a turn lasts at least one second.
    clock.maxPlayTime = std::max(1.0f, setting<float>("match.turnSeconds"));
    const Color green(0.15f, 0.87f, 0.55f, 1), amber(0.97f, 0.77f, 0.27f, 1), red(0.95f, 0.25f, 0.22f, 1);
    clock.timerColors = {green, amber, red};
    clock.timerTickingAudio = platform::Clip::ClockTick;
    return clock;
}

PlayAgainMenu& addResultScreen(GameObject& canvas) {
    auto& effects = canvas.add<UIFxManager>();
    auto& menu = canvas.add<PlayAgainMenu>();
    menu.uIFxManager = effects;
    // In both lists the main player's trail comes first and the opponent's second.
    menu.coinAnimationDatas = {effects.addTrail("result.me.winnings"), effects.addTrail("result.opponent.winnings")};
    menu.rematchCoinAnimationDatas = {effects.addTrail("result.me.stake"), effects.addTrail("result.opponent.stake")};
    return menu;
}

GameUIController& addHud(GameObject& canvas, BallPool::GameManager& match) {
    auto& hud = canvas.add<GameUIController>();
    hud.gameManager = match;
    hud.playScene = tableSceneName;
    hud.homeScene = menuSceneName;
    hud.showSocketMessageContentInGame = setting<bool>("social.showChatTextInMatch");
    hud.defaultProfileTexture = defaultProfilePicture();
    return hud;
}

} // namespace

BallPool::GameManager& buildMatch() {
    GameObject& canvas = scenes().create("Canvas");
    canvas.add<ui::Navigator>(tableRoutes(), QStringList{"hud", "result", "tournamentResult"});

    auto& match = scenes().create("GameManager").add<BallPool::GameManager>();
    // The HUD and the icons come before the panels, because `addPanel` reads both from the match.
    match.gameUIController = addHud(canvas, match);
    match.ballsUIManager = addIcons(canvas);
    match.mainPlayerUI = addPanel(canvas, match, "hud.me", true);
    match.otherPlayerUI = addPanel(canvas, match, "hud.opponent", false);
    match.timeController = addTurnClock(canvas);
    match.playAgainMenu = addResultScreen(canvas);
    return match;
}

// The lookups go by type, so they need the objects that `buildTableBodies` and `buildCueRig`
// create.
void connectMatch(BallPool::GameManager& match) {
    match.physicsManager = scenes().find<PhysicsManager>();
    match.shotController = scenes().find<ShotController>();
    match.aiManager = scenes().find<BallPoolAIManager>();
    // Passes on the handle found above, so it has to follow that lookup.
    match.gameUIController->physicsManager = match.physicsManager;
}

} // namespace korvi
