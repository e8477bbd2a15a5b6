/*
 * Writes a state as six bracketed fields and reads it back, accepting the text only as a whole.
 * The order of the fields is the same in both directions and must stay so.
 */
#include "physics/MechanicalState.h"

#include "hub/DataManager.h"

namespace korvi {

QString MechanicalState::StateToString(const MechanicalState& state) {
    return QString("[%1;%2;%3;%4; %5; %6]")
        .arg(DataManager::FloatToString(state.time), QString::number(state.pocketId), QString::number(state.hitShapeId),
             DataManager::Vector3ToString(state.position), DataManager::Vector3ToString(state.velocity),
             DataManager::Vector3ToString(state.angularVelocity));
}

std::optional<MechanicalState> MechanicalState::StateFromString(const QString& text) {
    // This state has pocketId 0, not noPocket, so isAtRest() is false for it.
    if (text.isEmpty()) return MechanicalState{};
    const QStringList fields = DataManager::ConvertDataToStringArray(text);
    // Further fields are ignored.
    if (fields.size() < 6) return {};
    const auto time = DataManager::TryParseFloat(fields[0]);
    const auto pocketId = DataManager::TryParseInt(fields[1]);
    const auto hitShapeId = DataManager::TryParseInt(fields[2]);
    const auto position = DataManager::TryVector3FromString(fields[3]);
    const auto velocity = DataManager::TryVector3FromString(fields[4]);
    const auto angularVelocity = DataManager::TryVector3FromString(fields[5]);
    if (!time || !pocketId || !hitShapeId || !position || !velocity || !angularVelocity) return {};
    // Filled by position, so it follows the order in which the struct declares its members.
    return MechanicalState{*time, *pocketId, *hitShapeId, *position, *velocity, *angularVelocity};
}

} // namespace korvi
