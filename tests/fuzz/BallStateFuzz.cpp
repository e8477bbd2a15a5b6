// The ball states of a recorded or an opponent's shot: "[time;pocket;contact;position;velocity;spin]" records.
#include "FuzzSetup.h"
#include "hub/DataManager.h"
#include "physics/MechanicalState.h"

using namespace korvi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textOf(data, size);
    for (const QString& record : DataManager::ConvertArrayDataToStringArray(text)) {
        const auto state = MechanicalState::StateFromString(record);
        if (!state) continue;
        const bool finite = std::isfinite(state->time) && fuzz::isFinite(state->position) &&
                            fuzz::isFinite(state->velocity) && fuzz::isFinite(state->angularVelocity);
        if (!finite) std::abort();
        (void)state->namesNewContact();
        // What this device writes, the opponent's reads.
        if (!MechanicalState::StateFromString(MechanicalState::StateToString(*state))) std::abort();
    }
    (void)MechanicalState::StateFromString(text);
    return 0;
}
