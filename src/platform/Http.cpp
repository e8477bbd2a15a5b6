/*
 * Carries one request over the shared network manager and boils its outcome down to a status, an
 * error text and a body. The constructor starts it and ties the reply's signals to a `State`,
 * which `finish` settles and the accessors read. The bounds are told of bytes moved and can end
 * the call through `giveUp`.
 */
#include "platform/Http.h"

#include "engine/Engine.h"
#include "engine/core/Settings.h"
#include "platform/HttpBounds.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace korvi::platform {
namespace {

constexpr qint64 maxReplyBytes = 64 << 20;

int millisecondsOf(const char* name) {
    // The clamp comes before the conversion: a setting of 0 gives 1 millisecond, and the upper
    // limit gives 86,400,000, which still fits an int.
    return static_cast<int>(std::clamp(setting<double>(name), 0.001, 86'400.0) * 1000);
}

} // namespace

struct HttpCall::State {
    QPointer<QNetworkReply> reply;
    PendingWork pending;
    CallBounds bounds;
    /// Receives the call's own connections to the reply, so that they can be cut alone: the reply's others carry
    /// an abort to the network's thread.
    QObject listener;
    bool done = false;
    float progress = 0;
    int status = 0;
    QString error;
    QByteArray body;

    void finish();
    void giveUp(const QString& why);
};

int timeoutOf(Transfer transfer) {
    return millisecondsOf(transfer == Transfer::download ? "server.downloadTimeout" : "server.requestTimeout");
}

int totalTimeOfRequests() { return millisecondsOf("server.requestTotalTime"); }

bool isWebAddress(const QString& url) {
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

void HttpCall::State::finish() {
    pending.reset();
    bounds.stop();
    done = true;
    progress = 1;
    if (reply->isReadable()) body = reply->readAll();
    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The order matters. Qt reports a 404 as a reply error too, so the status is tested first. A
    // bound's own reason comes next, because the abort it causes would otherwise show as a mere
    // cancellation.
    if (status >= 400) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        error = QString("HTTP/1.1 %1 %2").arg(status).arg(reason);
    } else if (!bounds.failure().isEmpty()) {
        status = 0;
        error = bounds.failure();
    } else if (reply->error() != QNetworkReply::NoError) {
        // The headers may have brought a 200 before the connection broke; zero keeps a partial
        // reply from passing as ok.
        status = 0;
        error = reply->errorString();
    }
}

void HttpCall::State::giveUp(const QString& why) {
    // The reason is recorded before the abort, because aborting raises `finished` and so leads to
    // `finish`.
    if (done || !bounds.fail(why)) return;
    reply->abort();
}

HttpCall::HttpCall(const HttpRequest& request) : state_(std::make_unique<State>()) {
    State* state = state_.get();
    if (!isWebAddress(request.url)) {
        // Done with status 0 counts as a transport error, so callers need no separate case for a
        // refused address.
        state->done = true;
        state->error = "Not an http or https address";
        return;
    }
    QNetworkRequest outgoing{QUrl(request.url)};
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name, value);
    if (outgoing.hasRawHeader("authorization")) // a redirect must not carry the session elsewhere
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    auto& network = engine().service<QNetworkAccessManager>();
    state->reply = request.method == "GET" ? network.get(outgoing)
                                           : network.sendCustomRequest(outgoing, request.method, request.body);
    state->pending = engine().beginWork();
    // This follows the creation of the reply, which `giveUp` needs in order to abort.
    state->bounds.begin(request.transfer, request.awaited, [state](const QString& why) { state->giveUp(why); });
    QObject* listener = &state->listener;
    QObject::connect(state->reply, &QNetworkReply::finished, listener, [state] { state->finish(); });
    QObject::connect(state->reply, &QNetworkReply::uploadProgress, listener,
                     [state](qint64 sent, qint64) { state->bounds.moved(sent, true); });
    QObject::connect(state->reply, &QNetworkReply::downloadProgress, listener, [state](qint64 received, qint64 total) {
        state->bounds.moved(received, false);
        if (total > 0) state->progress = static_cast<float>(received) / static_cast<float>(total);
        // The announced size counts too, so an oversized reply can be stopped early; when the
        // total is unknown it is -1, and the received bytes decide.
        if (std::max(received, total) > maxReplyBytes) state->reply->abort();
    });
}

HttpCall::~HttpCall() {
    if (!state_->reply) return;
    // Cut before the abort, whose `finished` signal would otherwise run `finish` during
    // destruction.
    QObject::disconnect(state_->reply, nullptr, &state_->listener, nullptr);
    state_->reply->abort();
    delete state_->reply;
}

Wait HttpCall::finished() const {
    // The condition refers to this call, which must therefore outlive the wait, as a local of the
    // waiting routine does.
    return until([this] { return done(); });
}

bool HttpCall::done() const { return state_->done; }
float HttpCall::progress() const { return state_->progress; }
int HttpCall::status() const { return state_->status; }
const QString& HttpCall::error() const { return state_->error; }
const QByteArray& HttpCall::body() const { return state_->body; }

} // namespace korvi::platform
