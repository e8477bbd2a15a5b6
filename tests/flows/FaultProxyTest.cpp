/*
 * Checks the fault proxy by fetching one public page through it again and again and comparing each
 * reply with a copy taken straight from the server. Faults are armed up front by request number,
 * so the order and count of the calls through the proxy decide which fault each one meets.
 */
#include "support/FaultProxy.h"
#include "support/LocalServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace korvi::test {
namespace {

using Fault = FaultProxy::Fault;

struct Call {
    QNetworkReply* reply;
    bool isDone() const { return reply->isFinished(); }
};

Call get(QNetworkAccessManager& network, const QString& url) { return {network.get(QNetworkRequest(QUrl(url)))}; }

// Replies arrive only while events are processed, so every wait goes through here. It has no time
// limit: the condition must be one that comes true.
void serveUntil(const std::function<bool()>& condition) {
    while (!condition()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

constexpr auto catalogue = "/shop/products.xml"; // served to anyone

// Each fault acts on the one request it names, and only once: the same request before and after it passes untouched.
TEST(FaultProxy, ActsOnTheChosenRequestOnly) {
    LocalServer server;
    FaultProxy proxy(server.url());
    QNetworkAccessManager network;
    // Fetched past the proxy, so it is not counted there and the first proxied request is still
    // number 1.
    const QByteArray plain = [&] {
        const Call call = get(network, server.url() + catalogue);
        serveUntil([&] { return call.isDone(); });
        return call.reply->readAll();
    }();
    ASSERT_FALSE(plain.isEmpty());

    proxy.arm({"GET", catalogue, 2, Fault::hold});
    proxy.arm({"GET", catalogue, 3, Fault::dropRequest});
    proxy.arm({"GET", catalogue, 4, Fault::dropReply});
    proxy.arm({"GET", catalogue, 5, Fault::trickle, 2000});
    const Call first = get(network, proxy.url(catalogue));
    serveUntil([&] { return first.isDone(); });
    EXPECT_EQ(first.reply->readAll(), plain);

    const Call held = get(network, proxy.url(catalogue));
    serveUntil([&] { return proxy.holding() == 1; });
    // Gives a reply that was wrongly let through the chance to arrive before the check.
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_FALSE(held.isDone());
    proxy.release();
    serveUntil([&] { return held.isDone(); });
    EXPECT_EQ(held.reply->readAll(), plain);

    for (const int nth : {3, 4}) {
        const Call dropped = get(network, proxy.url(catalogue));
        serveUntil([&] { return dropped.isDone(); });
        EXPECT_NE(dropped.reply->error(), QNetworkReply::NoError) << nth;
        EXPECT_EQ(proxy.count("GET", catalogue), nth);
    }

    // The rate is in bytes a second: 6000 bytes must take at least 6000 * 1000 / 2000 - 100 = 2900
    // ms.
    QElapsedTimer clock;
    clock.start();
    const Call slow = get(network, proxy.url(catalogue));
    serveUntil([&] { return slow.isDone(); });
    EXPECT_EQ(slow.reply->readAll(), plain);
    EXPECT_GE(clock.elapsed(), plain.size() * 1000 / 2000 - 100); // ms, less one tick's share
    EXPECT_EQ(proxy.fired(), 4);
}

} // namespace
} // namespace korvi::test
