/*
 * Builds JSON requests to the configured server and runs each as a routine started on the service
 * itself. A fetch passes its parsed reply to a callback, while an event is sent and its outcome
 * dropped. Both start from the same helper, which adds the installation's token.
 */
#include "platform/AppServices.h"

#include "engine/Engine.h"
#include "engine/core/Settings.h"
#include "platform/Http.h"
#include "platform/PushClient.h"
#include "platform/TextMap.h"

namespace korvi::platform {
namespace {

HttpRequest requestTo(const char* path) {
    return {.url = setting<QString>("server.url") + path,
            .headers = {{"authorization", installationToken().toUtf8()}, {"Content-Type", "application/json"}}};
}

// The parameters are taken by value, because the routine outlives the call that starts it.
Routine fetch(HttpRequest request, Callback<std::optional<AppServices::Texts>, QString> onFetched) {
    const HttpCall call(request);
    co_await call.finished();
    // The reason is passed even when the values parse, so a receiver must test the values first.
    if (call.ok())
        onFetched(textMap(jsonField<Json>(parseJson(call.text()), "data")), "Unreadable reply");
    else
        onFetched(std::nullopt, call.error());
}

Routine deliver(HttpRequest request) {
    const HttpCall call(request);
    co_await call.finished();
}

} // namespace

AppServices& appServices() { return engine().service<AppServices>(); }

void AppServices::checkDependencies(Callback<QString> onChecked) {
    const QString problem = isWebAddress(setting<QString>("server.url")) ? "" : "server.url is not a web address";
    // The answer is already known; posting it keeps the callback from running inside this call.
    engine().post(bind([onChecked = std::move(onChecked), problem] { onChecked(problem); }));
}

void AppServices::fetchRemoteValues(Callback<std::optional<Texts>, QString> onFetched) {
    start(fetch(requestTo("/v1/app/remoteValues"), std::move(onFetched)));
}

void AppServices::logEvent(const QString& name, const Texts& parameters) {
    Json values = Json::object();
    for (const auto& [key, value] : parameters.asKeyValueRange()) values[key.toStdString()] = toJson(value);
    HttpRequest request = requestTo("/v1/app/analytics");
    request.method = "POST";
    // If awaited, the event could be ended along with an open `RequestWait` that is given up.
    request.awaited = false;
    request.body = jsonText({{"name", toJson(name)}, {"parameters", values}}).toUtf8();
    start(deliver(request));
}

} // namespace korvi::platform
