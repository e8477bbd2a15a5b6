// The shot as it is sent and recorded, "[point;impulse]", and the vectors and colours of the same text form.
#include "FuzzSetup.h"
#include "hub/DataManager.h"

using namespace korvi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textOf(data, size);
    if (const auto shot = DataManager::TryImpulseFromString(text)) {
        if (!fuzz::isFinite(shot->point) || !fuzz::isFinite(shot->impulse)) std::abort();
        if (!DataManager::TryImpulseFromString(DataManager::ImpulseToString(*shot))) std::abort(); // as sent
    }
    (void)DataManager::ImpulseToString(DataManager::ImpulseFromString(text));
    (void)DataManager::Vector3FromString(text);
    (void)DataManager::TryVector3FromString(text);
    (void)DataManager::ColorFromString(text);
    (void)DataManager::TryColorFromString(text);
    (void)DataManager::TryParseInt(text);
    (void)DataManager::TryParseFloat(text);
    return 0;
}
