/*
 * Carries out the game's API calls: each sender builds a request, starts a routine for it and
 * returns the handle. `exchange` is the common path, which awaits the reply, logs it, raises
 * `onRequestInvalid` on a 401 and then calls back. `exchangeUntilAnswered` loops over `exchange`
 * and passes on just the last outcome. The session token is read when the request is built, so a
 * sign-in or logout during a repeat does not change what is sent.
 */
#include "backend/WebService.h"

#include "backend/ApiReply.h"
#include "backend/CoinBook.h"
#include "backend/Constants.h"
#include "backend/JsonHelper.h"
#include "engine/core/Settings.h"
#include "platform/Http.h"

#include <QUuid>

namespace korvi {
namespace {

enum HttpStatus { badRequest = 400, unauthorized = 401, serverError = 500 };

constexpr double repeatPause = 1; // seconds before a request is sent again

/// The head of a successful reply.
struct APIResponse {
    // Stated inside the reply's JSON, apart from the HTTP status; 0 when the reply leaves it out.
    int statusCode = 0;
    QString message;

    KORVI_FIELDS(statusCode, message)
};

// For a failed exchange: a call that is ok gets here only because its body was empty.
QString failureText(const platform::HttpCall& call) {
    switch (call.status()) {
    case badRequest: return Constants::API_ERROR_400;
    case unauthorized: return Constants::API_ERROR_401;
    case serverError: return Constants::API_ERROR_500;
    default: return call.ok() ? QString(Constants::API_ERROR_EMPTY_RESPONSE) : call.error();
    }
}

void logOutcome(const platform::HttpCall& call) {
    const QString reply = JsonHelper::withoutSecrets(call.text());
    if (call.isTransportError()) {
        Log::error("Error While Sending: " + call.error());
    } else if (call.isHttpError()) {
        Log::error("Error While Sending: " + call.error() + " Code Is " + QString::number(call.status()) + "response" +
                   reply);
    } else if (!reply.isEmpty()) {
        if (const auto head = parseRecord<APIResponse>(reply))
            Log::info(QString("Status Code %1").arg(head->statusCode));
        Log::info("Callback\n " + reply);
    }
}

/// Ends with the sender all the same, since the callback it holds does.
StatusCallback withoutStatus(RequestCallback callback) {
    return unowned([callback = std::move(callback)](bool ok, const QString& text, int) { callback(ok, text); });
}

} // namespace

RoutineHandle WebService::SendRequest(const QString& url, const QString& jsonMessage, RequestCallback callback,
                                      const QString& type, bool useSession, const QString& token) {
    return start(exchange(apiRequest(url, jsonMessage, type, useSession, token), withoutStatus(std::move(callback))));
}

RoutineHandle WebService::SendRequestWithStatus(const QString& url, const QString& jsonMessage, StatusCallback callback,
                                                const QString& type) {
    return start(exchange(apiRequest(url, jsonMessage, type, true, {}), std::move(callback)));
}

RoutineHandle WebService::SendRepeatableRequest(const QString& url, const QString& jsonMessage,
                                                RequestCallback callback, const QString& type) {
    return start(exchangeUntilAnswered(apiRequest(url, jsonMessage, type, true, {}), std::move(callback)));
}

platform::HttpRequest WebService::apiRequest(const QString& url, const QString& jsonMessage, const QString& type,
                                             bool useSession, const QString& token) {
    Log::info("url : " + url);
    Log::info("json : " + JsonHelper::withoutSecrets(jsonMessage));
    platform::HttpRequest request{url, type.toLatin1(), {{"Content-Type", "application/json"}}, jsonMessage.toUtf8()};
    // With either flag off, neither header goes out, not even for a `token` passed in explicitly.
    if (usetoken && useSession) {
        request.headers.append({"authorization", (token.isEmpty() ? sessionToken : token).toUtf8()});
        request.headers.append({"coin-book", CoinBook::name().toUtf8()});
    }
    return request;
}

RoutineHandle WebService::SendFormRequest(const QString& url, const QByteArray& data, RequestCallback callback) {
    Log::info("url : " + url);
    // The boundary must not occur inside the picture's bytes; 32 random hex digits make that
    // practically impossible.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    platform::HttpRequest request{url, "POST"};
    request.headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary},
                       {"authorization", sessionToken.toUtf8()}};
    // Each delimiter is the boundary with two dashes in front, and the closing one has two more
    // behind. The empty line ends the part's headers, and the line break after the data belongs to
    // the delimiter, not to the picture.
    request.body = "--" + boundary +
                   "\r\nContent-Disposition: form-data; name=\"profileAvatar\"; filename=\"avatar\""
                   "\r\nContent-Type: image/png\r\n\r\n" +
                   data + "\r\n--" + boundary + "--\r\n";
    return start(exchange(std::move(request), withoutStatus(std::move(callback))));
}

Routine WebService::exchange(platform::HttpRequest request, StatusCallback callback) {
    const platform::HttpCall call(request);
    if (call.done()) co_await nextFrame(); // a request that cannot be sent also reports after its sender has returned
    co_await call.finished();
    logOutcome(call);
    // Comes before the callback, so listeners know of the rejected session before the sender hears
    // of the failure. A reply without a "type" text raises it with an empty string.
    if (call.status() == unauthorized) onRequestInvalid.raise(jsonField<QString>(parseJson(call.text()), "type"));
    // An empty body counts as a failure even with status 200; the callback still receives that
    // 200.
    const bool ok = call.ok() && !call.body().isEmpty();
    callback(ok, ok ? call.text() : failureText(call), call.status());
}

Routine WebService::exchangeUntilAnswered(platform::HttpRequest request, RequestCallback callback) {
    struct Outcome {
        bool ok = false;
        QString text;
        int status = 0;
    };
    const auto outcome = std::make_shared<Outcome>(); // a routine's locals cannot be captured safely
    request.awaited = false; // it goes on after its sender, behind whatever the player waits on then
    // A setting of 0 or less still sends once; 3 means up to three sends with two pauses between
    // them.
    const int attempts = std::max(1, setting<int>("server.repeatAttempts"));
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (attempt > 1) co_await seconds(repeatPause);
        const StatusCallback note = unowned([outcome](bool ok, const QString& text, int status) {
            *outcome = {ok, text, status};
        });
        co_await exchange(request, note);
        // Status 0 and those from 500 up go round again, so a 503 is repeated while a 404 ends the
        // loop. An empty 200 ends it too: it is not ok, but the server did answer.
        if (outcome->ok || (outcome->status != 0 && outcome->status < serverError)) break; // answered, or refused
    }
    callback(outcome->ok, outcome->text);
}

} // namespace korvi
