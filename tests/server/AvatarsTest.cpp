#include "server/RawHttp.h"
#include "support/LocalServer.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <gmock/gmock.h>

namespace korvi::test {
namespace {

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

/// Noise, which does not compress: a large upload.
QImage noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, random.generate());
    return image;
}

TEST(Avatars, AnUploadIsKeptAsAWholePictureNoLargerThanTheGameShowsIt) {
    const LocalServer server;
    const QString token = server.signIn("Ann").token;
    const auto upload = [&](const QByteArray& bytes) {
        return server.send("POST", "/v1/user/createThumbnail", "multipart/form-data; boundary=cut",
                           "--cut\r\nContent-Disposition: form-data; name=\"profileAvatar\"\r\n\r\n" + bytes +
                               "\r\n--cut--\r\n",
                           token);
    };
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QByteArray large = pngOf(noise(1024, 512));
    ASSERT_GT(large.size(), 1'500'000);
    struct Case {
        const char* what;
        QByteArray bytes;
        QSize kept; // invalid: refused
    };
    const Case cases[]{
        {"small", pngOf(red), {8, 8}},
        {"large", large, {256, 128}},
        {"cut short", large.left(large.size() / 2), {}},
        {"with more behind it", pngOf(red) + "more", {}},
        {"only a header", QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000000800000008"), {}},
        {"too long a side", pngOf(QImage(1025, 4, QImage::Format_RGB32)), {}},
        {"not a PNG", "<svg/>", {}},
    };
    for (const auto& [what, bytes, kept] : cases) {
        const auto answer = upload(bytes);
        EXPECT_EQ(answer.status, kept.isValid() ? 200 : 400) << what;
        if (!kept.isValid()) continue;
        const QByteArray stored =
            server.request("GET", jsonField<QString>(answer.body, "data").mid(server.url().size())).bytes;
        const QImage picture = QImage::fromData(stored, "png");
        EXPECT_EQ(picture.size(), kept) << what;
        EXPECT_LT(stored.size(), 256 * 256 * 4 + 1000) << what;
    }
}

} // namespace
} // namespace korvi::test
