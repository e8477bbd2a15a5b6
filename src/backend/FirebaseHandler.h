#pragma once

#include "engine/scene/Component.h"

#include <QMap>
#include <QVariant>

namespace korvi {

namespace platform {
struct PushMessage;
}

using PushData = QMap<QString, QString>;
using RemoteValues = QMap<QString, QString>;

/// Push messages and topics, remote values and analytics. Kept across scenes, so that a match hears pushes too.
class FirebaseHandler : public SingleComponent<FirebaseHandler> {
public:
    /// The push address of this installation; a placeholder until the service has given one.
    static inline QString deviceToken;

    static inline Event<bool> onFirebaseInitialized;
    /// The data, and whether the game was running when it came; if not, the message opened the game.
    static inline Event<PushData, bool> onMessageReceived;
    static inline Event<bool, RemoteValues> onRemoteValuesFetched;

    bool isFirebaseInitialised = false;
    RemoteValues remoteValues;

    static void SubscribeToTopic(const QString& subscribeTopic, bool IsSubscribe);
    /// Sent only while the app core exists and is live.
    static void LogEvent(const QString& eventName, const QString& parameterName = {}, const QVariant& value = {});

    /// Fetches now and then every `waitTime` seconds, until stopped or until the scene changes.
    void FetchRemoteValuesPeriodically(float waitTime);
    void StopFetchingRemoteValues();
    void FetchRemoteConfigValuesAsync();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void OnMessageReceived(const platform::PushMessage& message);
    Routine fetchEvery(float waitTime);

    RoutineHandle periodicFetch;
};

} // namespace korvi
