#include "backend/DeviceIDManager.h"
#include "backend/InternetReachability.h"
#include "backend/RemoteValuesManager.h"
#include "platform/DeviceIdentity.h"
#include "platform/Preferences.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"

namespace korvi::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class AppServices : public EngineFixture {
protected:
    AppServices() { server.useInEngine(); }

    void startPushHandler() {
        spawn<FirebaseHandler>();
        runFrames(3);
    }

    LocalServer server;
};

TEST_F(AppServices, ConnectionChangesGoOnAfterTheMenuIsLoadedAgain) {
    QStringList changes;
    listen(spawn<InternetReachability>().OnConnectionStatusUpdate, [&](const QString& status) { changes << status; });
    runFor(1);
    spawn<InternetReachability>();
    server.stop();
    EXPECT_FALSE(InternetReachability::IsConnected());
    runFor(3);
    server.start();
    EXPECT_TRUE(InternetReachability::IsConnected());
    runFor(3);
    EXPECT_THAT(changes, ElementsAre("Disconnected", "Connected"));
}

TEST_F(AppServices, APushArrivesLiveOrOpensTheNextRun) {
    std::vector<std::pair<QString, bool>> received;
    listen(FirebaseHandler::onMessageReceived,
           [&](const PushData& data, bool isLive) { received.emplace_back(data["n"], isLive); });
    startPushHandler();
    server.signIn("Ann", FirebaseHandler::deviceToken);
    for (const bool subscribe : {true, false}) {
        FirebaseHandler::SubscribeToTopic("news", subscribe);
        runFrames();
        server.operate({"push-topic", "news", "n=topic"});
    }
    server.kill();
    runFrames(2);
    server.operate({"push", "Ann", "n=missed"});
    server.start();
    runFor(3);

    restartEngine();
    server.useInEngine();
    for (const char* entry : {"n=older", "n=opener"}) server.operate({"push", "Ann", entry});
    startPushHandler();
    EXPECT_THAT(received, ElementsAre(Pair("topic", true), Pair("missed", true), Pair("opener", false)));
}

TEST_F(AppServices, AnUnreadableRemoteValueDoesNotStopTheOthers) {
    std::vector<std::pair<bool, bool>> updates;
    std::vector<bool> maintenance;
    int reward = 0;
    auto& values = spawn<RemoteValuesManager>();
    listen(values.onGameUpdateAvailable, [&](bool newer, bool isMajor) { updates.emplace_back(newer, isMajor); });
    listen(values.onUnderMaintenanceChecked, [&](bool closed) { maintenance.push_back(closed); });
    listen(RemoteValuesManager::onAdsConditionsCheck, [&](const auto& rules) { reward = rules.WatchvideoAmount; });
    startPushHandler();
    server.operate({"remote", "multiplayerProtocol", R"({"android":261})"});
    server.operate({"remote", "isTournamentOnly", "maybe"});
    server.operate({"remote", "isUnderMaintenance", "TRUE"});

    FirebaseHandler::Instance()->FetchRemoteValuesPeriodically(1);
    runFor(0.5);
    for (const QString version : {KORVI_VERSION ".0", "one", "0.99", "10.0"}) {
        server.operate({"remote", "poolVersionAndroid", R"({"isMajor":true,"version":")" + version + "\"}"});
        runFor(1);
    }
    EXPECT_THAT(updates, ElementsAre(Pair(false, false), Pair(true, true), Pair(false, false), Pair(true, true)));
    EXPECT_EQ(maintenance, std::vector(5, true));
    EXPECT_EQ(platform::preferences().getInt("multiplayerProtocol"), 5);
    EXPECT_GT(reward, 0);
}

struct Phone : platform::DeviceIdentity {
    QString hardwareAddress() const override { return address; }
    bool requestAdvertisingIdentifier(Callback<QString> callback) override {
        if (advertisingId) callback(*advertisingId);
        return advertisingId.has_value();
    }
    QString uniqueIdentifier() const override { return "unique"; }

    QString address;
    std::optional<QString> advertisingId;
};

using DeviceID = EngineFixture;

TEST_F(DeviceID, PrefersTheHardwareAddressThenTheAdvertisingIdentifier) {
    QStringList ids;
    listen(DeviceIDManager::deviceIDHandler, [&](const QString& id) { ids << id; });
    const auto phone = std::make_shared<Phone>();
    engine().provide<platform::DeviceIdentity>(phone);
    const std::pair<QString, std::optional<QString>> phones[]{
        {"abc", "ad"}, {DeviceIDManager::UnsupportMacAddress, "ad"}, {"", ""}, {"", std::nullopt}};
    for (const auto& sources : phones) {
        std::tie(phone->address, phone->advertisingId) = sources;
        DeviceIDManager::GetDeviceID();
    }
    EXPECT_THAT(ids, ElementsAre("900150983cd24fb0d6963f7d28e17f72", "ad", "unique", "unique"));
}

} // namespace
} // namespace korvi::test
