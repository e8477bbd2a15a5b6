#include "backend/Extensions.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using namespace KorviPool::Extensions;

TEST(Extensions, AmountsAreShortenedWithHalvesGoingToEven) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},     {1000, "1K"},      {1050, "1K"},      {1250, "1.2K"},   {1350, "1.4K"},
        {12345, "12.3K"}, {999999, "1000K"}, {1'000'000, "1M"}, {-5000, "-5000"}, {2'500'000'000'000, "2.5T"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ToStringAbb(amount), text);
}

TEST(Extensions, CroppingKeepsTheTopLeftSquare) {
    QImage tall(2, 3, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    tall.setPixelColor(0, 0, Qt::red);
    const QImage square = GetCroppedImage(QString(Texture(tall).encodePng().toBase64())).image();
    EXPECT_EQ(square.size(), QSize(2, 2));
    EXPECT_EQ(square.pixelColor(0, 0), Qt::red);
    EXPECT_FALSE(GetCroppedImage(QString("not a picture")));
}

} // namespace
} // namespace korvi::test
