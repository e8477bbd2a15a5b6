#include "engine/math/Math.h"
#include "support/Device.h"

namespace korvi::test {
namespace {

// Places in a window of 1280 x 720.
constexpr Vec2 powerSlider{52, 240};
constexpr Vec2 spinPad{1224, 312};

/// A two-player match, ready for the break.
class Player : public Device {
public:
    explicit Player(const QStringList& options = {}, const Json& config = Json::object(), bool in3D = false)
        : Device(options, config) {
        waitForScreen("home");
        if (in3D) {
            tap("home.settings");
            tap("settings.graphics3D");
            back();
        }
        tap("home.twoPlayers");
        awaitTurn();
    }

    Json awaitTurn() {
        return waitUntil("a turn", [](const Json& look) { return jsonField<bool>(look, "canShoot"); });
    }
    float cue(const char* value) { return look()["cue"][value]; }
    Vec2 cuePair(const char* value) {
        const Json pair = look()["cue"][value];
        return {pair[0].get<float>(), pair[1].get<float>()};
    }
    Vec2 cueBall() {
        const Json ball = look()["balls"][0];
        return {ball["x"].get<float>(), ball["z"].get<float>()};
    }
    bool moving() { return look()["moving"]; }

    void point(Vec2 at, bool down) {
        ask({{"do", "pointer"}, {"x", at.x}, {"y", at.y}, {"down", down}});
        run(1.0 / 60);
        last_ = at;
    }
    void glide(Vec2 from, Vec2 by, bool down, int frames = 10) {
        for (int frame = 0; frame <= frames; ++frame) point(from + by * (float(frame) / float(frames)), down);
    }
    void letGo() { point(last_, false); }
    void drag(Vec2 from, Vec2 by) {
        glide(from, by, true);
        letGo();
    }

private:
    Vec2 last_;
};

const Json thirdPerson{{"cue", {{"control", "thirdPerson"}}}};

TEST(Cue, AMouseAimsByHoveringAndStrikesOnReleaseWithEitherControlType) {
    for (const Json& config : {Json::object(), thirdPerson}) {
        Player player({}, config);
        player.drag(spinPad, {0, -50});
        EXPECT_NEAR(player.cuePair("spin").y, 0.5, 0.05);

        const Vec2 aim = player.cuePair("ballAt") + Vec2(200, -200);
        player.glide(aim + Vec2(-40, 40), {40, -40}, false, 40);
        EXPECT_NEAR(player.cue("yaw"), 45, 0.2);

        player.glide(aim, {-100, 100}, true);
        EXPECT_NEAR(player.cue("yaw"), 45, 0.2);
        EXPECT_NEAR(player.cue("power"), 0.48, 0.02);
        EXPECT_FALSE(player.moving());
        player.letGo();
        EXPECT_TRUE(player.moving());

        player.awaitTurn();
        EXPECT_EQ(player.cue("power"), 0);
        EXPECT_EQ(player.cuePair("spin"), Vec2(0));
    }
}

TEST(Cue, TheCueGoesOnTurningUntilItPointsWhereTheMouseStopped) {
    Player player;
    const Vec2 ball = player.cuePair("ballAt");
    const float yaw = player.cue("yaw");
    const auto toward = [ball](float degrees) {
        return ball + Vec2(std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))) * 300.0f;
    };
    player.glide(toward(yaw), {0, 0}, false, 5);
    player.glide(toward(yaw), toward(yaw - 41.5f) - toward(yaw), false, 48);
    EXPECT_GT(player.cue("yaw"), yaw - 40) << "it eases";
    player.run(1);
    EXPECT_NEAR(player.cue("yaw"), yaw - 41.5f, 0.1);
}

// The table's speed limit, which the search's strengths are shares of, and the cue's speed at a full pull-back.
constexpr float speedLimit = 12, cueSpeed = 6;

/// As the shot button strikes a pull-back of the strength's share of the speed limit: 3 to 4.2 units a second for
/// the search's 0.5 to 0.7. The normal skill strikes at a half or a third of that now and then.
void expectShotButtonSpeed(const Json& look, const char* road, float softest = 0.5f) {
    const float strength = look["computedStrength"];
    EXPECT_GE(strength, softest * speedLimit) << road;
    EXPECT_LE(strength, 0.7f * speedLimit) << road;
    const float speed = std::min(1.0f, strength / speedLimit) * cueSpeed;
    EXPECT_NEAR(look["lastShotSpeed"].get<float>(), speed, 1e-3f * speed) << road;
}

/// Auto shot, the shot button and the driver strike the assist's shot alike; the break is a full release.
TEST(Cue, AnAssistedShotLeavesAtTheShotButtonsSpeed) {
    Player player({}, {{"cue", {{"computerSkill", "high"}}}});
    player.ask({{"do", "assist"}});
    const Json afterBreak = player.awaitTurn();
    EXPECT_NEAR(afterBreak["lastShotSpeed"].get<float>(), speedLimit, 1e-3f * speedLimit) << "the break";
    player.tap("hud.assist");
    player.waitUntil("the shot", [](const Json& look) { return look["moving"] == true; });
    expectShotButtonSpeed(player.awaitTurn(), "auto shot");

    player.tap("hud.autoShot");
    player.tap("hud.assist");
    player.run(5);
    EXPECT_FALSE(player.moving());
    player.tap("hud.shot");
    player.run(0.1);
    expectShotButtonSpeed(player.awaitTurn(), "the shot button");

    player.ask({{"do", "assist"}});
    player.run(0.1);
    expectShotButtonSpeed(player.awaitTurn(), "the driver");
}

/// With auto shot off the player may draw a laid-out shot further back before pressing the shot button, here with the
/// mouse in the third-person view: the cue ball leaves at that pull-back, not at the one the assist laid out.
TEST(Cue, TheShotButtonStrikesALaidOutShotAtThePullBackThePlayerDrewSince) {
    Player player({}, thirdPerson, /*in3D=*/true);
    player.ask({{"do", "assist"}});
    player.awaitTurn();
    player.tap("hud.view");
    player.tap("hud.autoShot");
    player.tap("hud.assist");
    const Json laidOut = player.waitUntil("the laid-out shot", [](const Json& look) {
        return look["canShoot"] == true && look["cue"]["power"].get<float>() > 0;
    });
    player.drag({760, 250}, {0, 240});
    const float drawn = player.cue("power");
    EXPECT_GT(drawn, laidOut["cue"]["power"].get<float>() + 0.1f);
    player.tap("hud.shot");
    player.run(0.1);
    EXPECT_NEAR(player.awaitTurn()["lastShotSpeed"].get<float>(), drawn * cueSpeed, 1e-3f * cueSpeed);
}

/// The computer's own shots after the break, which the match presses the shot button for, at the normal skill.
TEST(Cue, TheComputersShotsLeaveAtTheShotButtonsSpeed) {
    Device device;
    device.waitForScreen("home");
    device.tap("home.computer");
    device.waitForScreen("hud");
    int shots = 0, computers = 0;
    for (bool computerShoots = false, wasMoving = false; computers < 3 && shots < 100;) {
        const Json look = device.waitUntil("a stroke or the end of a shot", [&wasMoving](const Json& seen) {
            return seen["moving"] != wasMoving || seen["canShoot"] == true || seen["winner"] != -1;
        });
        ASSERT_EQ(look["winner"], -1) << "the match ended first";
        if (look["moving"] == true && !wasMoving) computerShoots = look["myTurn"] == false;
        if (look["moving"] == false && wasMoving && shots++ > 0 && computerShoots) {
            expectShotButtonSpeed(look, "the computer", 0.5f / 3);
            ++computers;
        }
        wasMoving = look["moving"];
        if (look["canShoot"] == true) device.ask({{"do", "assist"}});
    }
    EXPECT_EQ(computers, 3);
}

/// The assist breaks as the computer does, as a full release whatever the skill. KORVI_ASSISTED_BREAKS plays more of
/// them than the 10; the benchmarks count 100.
TEST(Cue, AnAssistedBreakIsFullAndSeldomPocketsTheCueBall) {
    const int breaks = std::max(10, qEnvironmentVariableIntValue("KORVI_ASSISTED_BREAKS"));
    int scratches = 0;
    for (int seed = 1; seed <= breaks; ++seed) {
        Player player({"--seed", QString::number(seed)});
        player.ask({{"do", "assist"}});
        bool scratched = false;
        const Json next = player.waitUntil("the next turn", [&scratched](const Json& look) {
            scratched = scratched || look["balls"][0]["pocket"] != -1;
            return look["canShoot"] == true;
        });
        EXPECT_NEAR(next["lastShotSpeed"].get<float>(), speedLimit, 1e-3f * speedLimit) << seed;
        scratches += scratched;
    }
    std::printf("%d scratches in %d breaks\n", scratches, breaks);
    EXPECT_LE(scratches, breaks / 10);
}

constexpr float ballRadius = 0.04f;
/// The cushions' noses, from the centre.
constexpr float halfLength = 1.4f, halfWidth = 0.7f;
/// A jump lifts the cue ball's centre to this height at most: its bottom two and a half ball heights above the cloth.
constexpr float highestJump = 6 * ballRadius;

/// The cue ball in one shot, followed frame by frame until it has rolled on the cloth for half a second: from then on
/// nothing lifts it.
struct Flight {
    float highest = 0;    // of its centre
    bool passed = false;  // beyond ball 1 while that stood still
    bool stayedOn = true; // its centre within the cushions' noses, on or above the cloth
    float landed = 0;     // how far along x it first came down, once it had left the cloth
};

Flight follow(Player& player, float blockerX) {
    Flight flight;
    const float fromX = player.cueBall().x;
    for (int rolling = 0; rolling < 30; player.run(1.0 / 60)) {
        const Json look = player.look();
        const Json& cueBall = look["balls"][0];
        const float x = cueBall["x"], y = cueBall["y"], z = cueBall["z"];
        flight.highest = std::max(flight.highest, y);
        flight.stayedOn =
            flight.stayedOn && std::abs(x) <= halfLength && std::abs(z) <= halfWidth && y > ballRadius * 0.99f;
        const bool blockerStill = std::abs(look["balls"][1]["x"].get<float>() - blockerX) < 1e-4f;
        flight.passed = flight.passed || (blockerStill && x > blockerX + 2 * ballRadius);
        if (flight.landed == 0 && flight.highest > ballRadius * 1.1f && y < ballRadius * 1.001f)
            flight.landed = x - fromX;
        const bool struck = std::abs(x - fromX) > ballRadius;
        rolling = struck && y < ballRadius * 1.001f ? rolling + 1 : 0;
        if (look["moving"] == false) break;
    }
    player.awaitTurn();
    return flight;
}

/// A ball in the way, at 0.2 to 0.5 units, of a cue raised all the way and struck at 0.6 to full power. With the jump
/// switch on the cue ball clears it in most tries, rising a few ball heights at most, and lands on the cloth; without,
/// no stroke lifts the cue ball.
TEST(Cue, OnlyTheJumpSwitchMakesARaisedCueJumpTheBall) {
    Player player;
    for (const bool jump : {false, true}) {
        if (jump) player.tap("hud.jump");
        int cleared = 0, tries = 0;
        for (const float distance : {0.2f, 0.3f, 0.4f, 0.5f}) {
            for (const float power : {0.6f, 0.8f, 1.0f}) {
                player.ask({{"do", "place"}, {"balls", {{"0", {-1.2, -0.45}}, {"1", {-1.2 + distance, -0.45}}}}});
                player.ask({{"do", "shoot"}, {"yaw", 90}, {"pitch", 45}, {"power", power}});
                const Flight flight = follow(player, -1.2f + distance);
                std::printf("jump %d distance %.1f power %.1f: highest %.3f %s\n", jump, distance, power,
                            flight.highest, flight.passed ? "cleared" : "");
                EXPECT_LT(flight.highest, jump ? highestJump : ballRadius * 1.01f) << distance << ' ' << power;
                EXPECT_TRUE(flight.stayedOn) << distance << ' ' << power;
                cleared += flight.passed;
                ++tries;
            }
        }
        if (jump)
            EXPECT_GT(cleared, tries / 2);
        else
            EXPECT_EQ(cleared, 0);
    }
}

/// The hardest jump there is, down the length of the table from three places with nothing in the way.
TEST(Cue, AJumpAtFullPowerLandsOnTheCloth) {
    Player player;
    player.tap("hud.jump");
    for (const float from : {-1.2f, -0.6f, 0.0f}) {
        player.ask({{"do", "place"}, {"balls", {{"0", {from, -0.45}}, {"1", {-1.2, 0.45}}}}});
        player.ask({{"do", "shoot"}, {"yaw", 90}, {"pitch", 45}, {"power", 1}});
        const Flight flight = follow(player, -1.2f);
        std::printf("jump from %.1f: highest %.3f\n", from, flight.highest);
        EXPECT_LT(flight.highest, highestJump) << from;
        EXPECT_TRUE(flight.stayedOn) << from;
    }
}

/// The pull-back sets a jump's strength as it does any stroke's, so a softer jump comes down sooner.
TEST(Cue, AJumpGoesAsFarAsTheCueIsDrawnBack) {
    Player player;
    player.tap("hud.jump");
    float speedPerPower = 0, landed = 0;
    for (const float power : {0.5f, 0.75f, 1.0f}) {
        player.ask({{"do", "place"}, {"balls", {{"0", {-1.2, -0.45}}, {"1", {-1.2, 0.45}}}}});
        player.ask({{"do", "shoot"}, {"yaw", 90}, {"pitch", 45}, {"power", power}});
        const Flight flight = follow(player, -1.2f);
        const float speed = player.look()["lastShotSpeed"];
        std::printf("jump at power %.2f: %.2f units/s, down after %.3f\n", power, speed, flight.landed);
        if (speedPerPower == 0) speedPerPower = speed / power;
        EXPECT_NEAR(speed, speedPerPower * power, 1e-3f * speed) << power;
        EXPECT_GT(flight.landed, landed) << power;
        landed = flight.landed;
    }
}

/// The cue ball jumps ball 1, which the aim line shows it meeting, and ball 2 beyond; back off the far cushion, it
/// meets ball 2 first, which knocks ball 1 on toward the near cushion.
TEST(Cue, OnlyTheCueBallsOwnFirstContactFollowsTheAimLine) {
    Player player;
    player.tap("hud.jump");
    player.ask({{"do", "place"}, {"balls", {{"0", {-0.5, 0.55}}, {"1", {-0.5, 0.25}}, {"2", {-0.5, -0.05}}}}});
    player.ask({{"do", "shoot"}, {"yaw", 180}, {"pitch", 45}, {"power", 1}});
    const Json balls = player.awaitTurn()["balls"];
    EXPECT_NEAR(balls[1]["x"].get<float>(), -0.5f, 1e-4f);
    EXPECT_GT(balls[1]["z"].get<float>(), 0.26f) << "not along the aim line, toward -z";
}

TEST(Cue, APressThatBeginsOnAControlNeitherAimsNorStrikes) {
    Player player;
    const float yaw = player.cue("yaw");
    for (const Vec2& control : {spinPad, Vec2(200, 50)}) {
        player.drag(control, {-150, 200});
        EXPECT_FALSE(player.moving());
        EXPECT_EQ(player.cue("power"), 0);
        EXPECT_EQ(player.cue("yaw"), yaw);
    }
}

TEST(Cue, AFingerCirclesTheBallAndStrikesWithTheSlider) {
    Player player({"--touch"});
    EXPECT_EQ(player.look()["cue"]["hand"], true);
    player.drag({900, 420}, {0, 60});
    const float yaw = player.cue("yaw");
    EXPECT_GT(yaw, 95);

    player.glide(powerSlider, {0, 100}, true);
    player.glide(powerSlider + Vec2(0, 100), {0, -110}, true);
    player.letGo();
    EXPECT_FALSE(player.moving()) << "a cue let forward again is no shot";

    player.glide(powerSlider, {200, 175}, true);
    EXPECT_NEAR(player.cue("power"), 0.5, 0.01);
    EXPECT_EQ(player.cue("yaw"), yaw);
    player.letGo();
    EXPECT_TRUE(player.moving());
}

TEST(Cue, TheFirstPersonViewTurnsRaisesSpinsAndDrawsBack) {
    Player player({}, Json::object(), /*in3D=*/true);
    player.drag(player.cuePair("ballAt"), {-500, 0}); // from the 2D view, which then returns
    EXPECT_NEAR(player.cuePair("spin").x, -1, 1e-4);
    player.tap("hud.view");

    player.drag({900, 300}, {100, 0});
    EXPECT_GT(player.cue("yaw"), 95);
    player.glide({1000, 300}, {0, -100}, false);
    EXPECT_NEAR(player.cue("pitch"), 8, 0.1);
    EXPECT_FALSE(player.moving());

    player.run(1);
    player.drag({900, 480}, {0, 120});
    EXPECT_TRUE(player.moving());
}

TEST(Cue, InTheFirstPersonViewAPressAnywhereOffTheControlsAndTheCueBallDrawsTheCueBack) {
    Player player({}, Json::object(), /*in3D=*/true);
    player.tap("hud.view");
    const Vec2 ball = player.cuePair("ballAt");
    player.glide(spinPad, {0, 120}, true);
    player.letGo();
    EXPECT_EQ(player.cue("power"), 0) << "the spin pad is no place to draw the cue";
    EXPECT_FALSE(player.moving());
    const Vec2 places[] = {{640, 120}, {300, 200}, {1000, 300}, {ball.x + 250, ball.y}, {300, 520}, {640, 590}};
    for (const Vec2& at : places) {
        player.glide(at, {0, 120}, true);
        EXPECT_GT(player.cue("power"), 0.5) << at.x << ' ' << at.y;
        player.glide(at + Vec2(0, 120), {0, -120}, true);
        player.letGo();
        EXPECT_FALSE(player.moving()) << "a cue let forward again is no shot";
    }

    player.glide(places[0], {0, 120}, true);
    player.letGo();
    EXPECT_TRUE(player.moving());
}

/// One sweep of the mouse up the table view lifts the cue to its highest; a press where the sweep ended then draws it
/// back, and the jump clears the ball in the way.
TEST(Cue, OneUpwardSweepOfTheMouseRaisesTheCueForAJump) {
    Player player({}, Json::object(), /*in3D=*/true);
    player.tap("hud.view");
    player.tap("hud.jump");
    player.ask({{"do", "place"}, {"balls", {{"0", {-1.2, -0.45}}, {"1", {-0.9, -0.45}}}}});
    player.run(0.1); // the taps' releases
    for (const float toward : {-1, 1, -1}) {
        player.glide({640, 415 - toward * 300}, {0, toward * 600}, false, 40);
        EXPECT_NEAR(player.cue("pitch"), toward < 0 ? 45 : 0, 1e-3);
    }
    player.glide({640, 115}, {0, 200}, true);
    EXPECT_NEAR(player.cue("pitch"), 45, 1e-3) << "drawing back keeps the cue's height";
    player.letGo();
    EXPECT_TRUE(player.moving());
    const Flight flight = follow(player, -0.9f);
    EXPECT_TRUE(flight.passed);
    EXPECT_TRUE(flight.stayedOn);
}

TEST(Cue, TheThirdPersonViewAimsAtThePressedPointAndDrawsBackAlongTheCue) {
    Player player({}, thirdPerson, /*in3D=*/true);
    player.tap("hud.view");
    const float yaw = player.cue("yaw");
    player.glide({760, 250}, {0, 0}, true, 2);
    const float aimed = player.cue("yaw");
    EXPECT_GT(std::abs(aimed - yaw), 5);
    player.glide({760, 250}, {0, 240}, true);
    EXPECT_GT(player.cue("power"), 0.2);
    EXPECT_EQ(player.cue("yaw"), aimed) << "drawing back does not turn the cue";
    EXPECT_FALSE(player.moving());
    player.letGo();
    EXPECT_TRUE(player.moving());
}

TEST(Cue, TheHeldCueBallStaysInTheBreakAreaAndOutOfOtherBalls) {
    Player player;
    const Vec2 start = player.cuePair("ballAt");
    player.glide(player.cuePair("handAt"), {400, 0}, true);
    const Vec2 atTheLine = player.cueBall();
    EXPECT_NEAR(atTheLine.x, -0.74, 1e-5);

    // The pointer is far from the ball that the clamped spot would be inside of.
    player.ask({{"do", "place"}, {"balls", {{"1", {-0.74, 0}}}}});
    player.point(start + Vec2(400, 0), true);
    player.letGo();
    EXPECT_EQ(player.cueBall(), atTheLine);
    EXPECT_FALSE(player.moving());
}

TEST(Cue, ATimeOutCallsOffTheStrokeOrTheComputedShotAndTheNextTurnIsPlayable) {
    constexpr int turnSeconds = 3;
    Player player({}, {{"match", {{"turnSeconds", turnSeconds}}}});
    const auto turnPasses = [&](int limit) {
        const Json before = player.look()["myTurn"];
        for (int frame = 0; frame < limit; ++frame, player.run(1.0 / 60))
            if (player.look()["myTurn"] != before) return frame;
        return limit;
    };
    turnPasses(1000);
    const int turnFrames = turnPasses(1000);
    const Json rack = player.look()["balls"];

    player.run((turnFrames - 1) / 60.0);
    player.ask({{"do", "shoot"}, {"yaw", 90}, {"power", 1}});
    player.run(turnSeconds - 0.5);
    EXPECT_EQ(player.look()["balls"], rack);

    player.tap("hud.assist");
    player.run(turnSeconds);
    EXPECT_EQ(player.look()["balls"], rack);

    player.ask({{"do", "shoot"}, {"yaw", 90}, {"power", 1}});
    player.run(1);
    EXPECT_NE(player.look()["balls"][15], rack[15]);
}

TEST(Cue, ACueDrawnBackWhenTheTimeRunsOutIsNoStrokeForTheNextPlayer) {
    constexpr int turnSeconds = 3;
    Player player({}, {{"match", {{"turnSeconds", turnSeconds}}}});
    const Json rack = player.look()["balls"];
    player.glide({700, 500}, {-150, 0}, true);
    EXPECT_GT(player.cue("power"), 0.1);
    player.run(turnSeconds);
    EXPECT_EQ(player.cue("power"), 0);
    player.letGo();
    player.run(1);
    EXPECT_FALSE(player.moving());
    EXPECT_EQ(player.look()["balls"], rack);
}

TEST(Cue, ASpinPadHeldWhenTheTimeRunsOutSetsNoSpinForTheNextPlayer) {
    constexpr int turnSeconds = 3;
    Player player({}, {{"match", {{"turnSeconds", turnSeconds}}}});
    player.glide(spinPad, {0, -30}, true);
    EXPECT_GT(player.cuePair("spin").y, 0.2);
    player.run(turnSeconds);
    EXPECT_EQ(player.cuePair("spin"), Vec2(0));
    player.glide(spinPad + Vec2(0, -30), {0, -40}, true);
    player.letGo();
    EXPECT_EQ(player.cuePair("spin"), Vec2(0));
}

TEST(Cue, APocketedCueBallComesBackInHand) {
    Player player;
    player.ask({{"do", "place"}, {"balls", {{"0", {0, 0.3}}}}});
    player.ask({{"do", "shoot"}, {"yaw", 0}, {"power", 0.2}});
    EXPECT_EQ(player.attempt({{"do", "assist"}})["ok"], false);
    player.waitUntil("the scratch", [](const Json& look) { return look["balls"][0]["pocket"] != -1; });
    const Json look = player.awaitTurn();
    EXPECT_EQ(look["balls"][0]["pocket"], -1);
    EXPECT_EQ(look["ballInHand"], true);
    EXPECT_EQ(player.cueBall(), Vec2(0));
}

} // namespace
} // namespace korvi::test
