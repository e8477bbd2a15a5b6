/*
 * Keeps the stored count of AI shots, adds what is bought, and tells listeners of each new count
 * through setAiCount.
 */
#include "products/ProductAI.h"

#include "backend/Extensions.h"
#include "hub/DataManager.h"

namespace korvi {
namespace {

constexpr const char* countKey = "AI_Count";
constexpr const char* ranOutKey = "AI_IsZero";
constexpr int freeShots = 5;

} // namespace

int ProductAI::aiCount() { return DataManager::GetInt(countKey); }

void ProductAI::setAiCount(int count) {
    count = std::max(count, 0);
    // This mark is stored and not cleared here, so a later start can tell that the shots once ran
    // out.
    if (count == 0) DataManager::SetIntData(ranOutKey, 1);
    CallSetParameters(ProductKind::ProductAI, {count});
    DataManager::SetInt(countKey, count);
}

Routine ProductAI::SetSources() { co_await nextFrame(); }

Routine ProductAI::FirstInitializeProduct() {
    co_await Product::FirstInitializeProduct();
    co_await physicsStep();
    co_await endOfFrame();
    // Read before setAiCount, which sets the mark itself when the count is 0; read afterwards, it
    // would be true for any empty count.
    const bool ranOutBefore = DataManager::GetIntData(ranOutKey) == 1;
    setAiCount(aiCount());
    if (ranOutBefore && aiCount() == 0) setAiCount(freeShots);
}

Routine ProductAI::InitializeProduct(ProductProfile profile) {
    co_await Product::InitializeProduct(profile);
    // A name that states no amount was charged for all the same, and counts as one shot.
    const int shotsPerUnit = std::max(1, profile.data.name.remove(" AI").toInt());
    // With 3 shots left, two units of "10 AI" give 3 + 2 * 10 = 23. The product is worked out in
    // 64 bits so that it cannot overflow before it is cut to the int range.
    setAiCount(KorviPool::Extensions::SaturateToInt(aiCount() + std::int64_t{currentProductCount} * shotsPerUnit));
    Log::info("Initialized aiCount " + QString::number(aiCount()));
}

} // namespace korvi
