/*
 * Keeps three stored counts of aim-line shots and derives the line length from them. A change made
 * here goes through Line::setCount, which stores the count and then reports, so listeners and
 * _lineLength follow along. Purchases add shots, OnShot takes them away, and a one-time grant
 * starts the player off.
 */
#include "products/ProductLines.h"

#include "hub/DataManager.h"

namespace korvi {
namespace {

struct Line {
    const char* name;
    const char* counterKey;
    float length;
    int shotsPerPurchase;

    int count() const { return DataManager::GetInt(counterKey); }
    void setCount(int shots) const {
        DataManager::SetInt(counterKey, shots);
        ProductLines::SaveData();
    }
};

constexpr Line shortLine{"Short", "ShortLineCound", 0.25f, 1000};
constexpr Line middleLine{"Middle", "MiddleLineCound", 0.5f, 100};
constexpr Line longLine{"Long", "LongLineCound", 0.75f, 100};
// The order matters: both the length and the charging look for shots from the front of this list.
constexpr Line longestFirst[] = {longLine, middleLine, shortLine};
constexpr float unaidedLength = 0.125f;

constexpr const char* firstGrantKey = "FirstTimeUptadeLineLength";
constexpr int firstGrantShots = 1000;

} // namespace

float ProductLines::lineLength() {
    for (const Line& line : longestFirst)
        if (line.count() > 0) return _lineLength = line.length;
    return _lineLength = unaidedLength;
}

int ProductLines::shortLineCound() { return shortLine.count(); }
int ProductLines::middleLineCound() { return middleLine.count(); }
int ProductLines::longLineCound() { return longLine.count(); }
void ProductLines::setShortLineCound(int count) { shortLine.setCount(count); }
void ProductLines::setMiddleLineCound(int count) { middleLine.setCount(count); }
void ProductLines::setLongLineCound(int count) { longLine.setCount(count); }

void ProductLines::SaveData() {
    CallSetParameters(ProductKind::ProductLines, {lineLength(), shortLineCound(), middleLineCound(), longLineCound()});
}

// With long at 1 and middle at 100, one shot takes long to 0, goes on to take middle to 99 and
// stops there, so the length becomes 0.5. With long at 2, it becomes 1 and the others are
// untouched.
void ProductLines::CalculateLineLength() {
    // The shot that uses a line up is also the first of the next shorter one.
    for (const Line& line : longestFirst) {
        if (line.count() > 0) line.setCount(line.count() - 1);
        if (line.count() > 0) break;
    }
    // When all counts are 0 no setter has run, so _lineLength is brought up to date here.
    lineLength();
}

void ProductLines::OnShot(float& length) {
    CalculateLineLength();
    length = _lineLength;
    Log::warning(QString("lLength %1  %2  %3  %4")
                     .arg(length)
                     .arg(shortLineCound())
                     .arg(middleLineCound())
                     .arg(longLineCound()));
}

Routine ProductLines::SetSources() { co_await nextFrame(); }

Routine ProductLines::FirstInitializeProduct() {
    co_await Product::FirstInitializeProduct();
    co_await physicsStep();
    co_await endOfFrame();
    if (DataManager::GetIntData(firstGrantKey) != 0) co_return;
    // The mark is stored before the shots are given, so a later start does not give them again.
    DataManager::SetIntData(firstGrantKey, 1);
    setShortLineCound(firstGrantShots);
}

Routine ProductLines::InitializeProduct(ProductProfile profile) {
    co_await Product::InitializeProduct(profile);
    // "Short line" becomes "Short", which matches the table above. The match is case-sensitive,
    // and an unknown name adds nothing.
    const QString kind = profile.data.name.remove("line").remove(' ');
    for (const Line& line : longestFirst)
        if (kind == line.name) line.setCount(line.count() + line.shotsPerPurchase);
    Log::info(QString("Initialized lineLength %1  %2").arg(kind, QString::number(_lineLength)));
}

} // namespace korvi
