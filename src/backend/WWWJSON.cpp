/*
 * Builds an HTTP request from an `APIData` and runs it as a routine on `Coroutiner`. `Send` adds
 * the token, then hands the request and the callbacks to `exchange`, which awaits the reply and
 * reports to one of the two callbacks. The error callback gets no reason; an HTTP failure's text
 * goes to the log alone.
 */
#include "backend/WWWJSON.h"

#include "backend/GameManager.h"
#include "backend/InternetReachability.h"
#include "backend/JsonHelper.h"
#include "platform/Http.h"
#include "screens/Coroutiner.h"

namespace korvi {
namespace {

// Percent-encoding keeps a separator inside a value from splitting the form: {a: "1&2", b: "x y"}
// gives a=1%262&b=x%20y.
QByteArray encodeForm(const QMap<QString, QString>& fields) {
    QByteArrayList pairs;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        pairs << QUrl::toPercentEncoding(field.key()) + '=' + QUrl::toPercentEncoding(field.value());
    return pairs.join('&');
}

std::optional<platform::HttpRequest> requestFor(const APIData& data) {
    using Request = platform::HttpRequest;
    const QString url = KorviPool::Pool::GameManager::MATCH_SERVER_URL() + data.endpoint;
    switch (data.type) {
    case APIType::POST_JSON: return Request{url, "POST", {{"Content-Type", "application/json"}}, data.body};
    case APIType::POST:
        return Request{url, "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}, encodeForm(data.fields)};
    case APIType::GET: return Request{url, "GET"};
    case APIType::PUT: return Request{url, "PUT", {{"Content-Type", "application/json"}}, data.body};
    case APIType::DELETE: return Request{url, "DELETE"};
    }
    return std::nullopt;
}

// Takes both by value, so that the routine owns them: `Send` has returned long before the reply
// comes.
Routine exchange(platform::HttpRequest request, APIData data) {
    if (!InternetReachability::IsConnected()) co_return data.errorWith();
    const platform::HttpCall call(request);
    co_await call.finished();
    if (!call.ok()) {
        Log::error(call.error() + ' ' + request.url);
        co_return data.errorWith();
    }
    Log::info(QString(request.method) + " API complete! " + request.url);
    // Only the logged text passes through `withoutSecrets`; the callback gets the reply as
    // received.
    Log::info("Response - \n" + API::Extensions::Beautify(JsonHelper::withoutSecrets(call.text())));
    data.continueWith(call.text());
}

} // namespace

void WWWJSON::Send(APIData data) {
    auto request = requestFor(data);
    if (!request) return;
    if (data.token && data.type != APIType::POST_JSON) request->headers.append({"authorization", data.token->toUtf8()});
    Coroutiner::StartCoroutine(exchange(std::move(*request), std::move(data)));
}

} // namespace korvi
