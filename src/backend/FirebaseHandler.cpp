/*
 * Connects the game to push messages, analytics and remote values, and lives across scenes. Once
 * started, it checks the app services, and fetches are skipped until that check succeeds. Results
 * go out as events, while the device token and the remote values are kept for later readers.
 */
#include "backend/FirebaseHandler.h"

#include "backend/GameManager.h"
#include "engine/core/Settings.h"
#include "platform/AppServices.h"
#include "platform/PushClient.h"

namespace korvi {

void FirebaseHandler::onCreate() {
    if (!claimInstance()) return;
    object().keepAcrossScenes();
    // Gives readers a token to use until the push client reports a real one, which then replaces
    // it.
    if (deviceToken.isEmpty()) deviceToken = setting<QString>("server.placeholderDeviceToken");
    platform::pushClient().enableRegistration();
}

void FirebaseHandler::onEnable() {
    listen(platform::pushClient().onTokenReceived, [](const QString& token) { deviceToken = token; });
    listen(platform::pushClient().onMessageReceived, &FirebaseHandler::OnMessageReceived);
    listen(scenes().onUnloading, &FirebaseHandler::StopFetchingRemoteValues); // only the menu acts on them
}

void FirebaseHandler::onStart() {
    platform::appServices().checkDependencies(bind([this](const QString& problem) {
        isFirebaseInitialised = problem.isEmpty();
        if (!isFirebaseInitialised) Log::error("The app services are not available: " + problem);
        onFirebaseInitialized.raise(isFirebaseInitialised);
    }));
}

void FirebaseHandler::OnMessageReceived(const platform::PushMessage& message) {
    Log::info("Push from " + message.from + ": " + message.notificationBody.value_or(QString()));
    // A push without data ends here, logged but not raised. For the others, the event's second
    // argument tells whether a notification body came along.
    if (!message.data) return;
    for (const auto& [key, value] : message.data->asKeyValueRange()) Log::info("  " + key + ": " + value);
    onMessageReceived.raise(*message.data, message.notificationBody.has_value());
}

void FirebaseHandler::SubscribeToTopic(const QString& subscribeTopic, bool IsSubscribe) {
    platform::pushClient().setSubscribed(subscribeTopic, IsSubscribe);
}

void FirebaseHandler::LogEvent(const QString& eventName, const QString& parameterName, const QVariant& value) {
    const auto core = KorviPool::Pool::GameManager::Instance();
    if (!core || !core->isLive) return;
    platform::AppServices::Texts parameters;
    // Booleans are spelled out by hand because QVariant would turn them into "true" and "false" in
    // lower case.
    if (!parameterName.isEmpty())
        parameters[parameterName] =
            value.typeId() == QMetaType::Bool ? QString(value.toBool() ? "True" : "False") : value.toString();
    platform::appServices().logEvent(eventName, parameters);
}

void FirebaseHandler::FetchRemoteValuesPeriodically(float waitTime) { restart(periodicFetch, fetchEvery(waitTime)); }

void FirebaseHandler::StopFetchingRemoteValues() { periodicFetch.stop(); }

Routine FirebaseHandler::fetchEvery(float waitTime) {
    // The wait is the loop's step, so the first fetch happens at once and later ones follow every
    // waitTime seconds.
    for (;; co_await seconds(waitTime)) FetchRemoteConfigValuesAsync();
}

void FirebaseHandler::FetchRemoteConfigValuesAsync() {
    if (!isFirebaseInitialised) return;
    platform::appServices().fetchRemoteValues(
        bind([this](const std::optional<RemoteValues>& fetched, const QString& reason) {
            // Merges into the values already held, so a key absent from this fetch keeps its
            // earlier value. After a failure the event is still raised, with false and the values
            // from before.
            if (fetched)
                remoteValues.insert(*fetched);
            else
                Log::warning("Could not fetch the remote values: " + reason);
            onRemoteValuesFetched.raise(fetched.has_value(), remoteValues);
        }));
}

} // namespace korvi
