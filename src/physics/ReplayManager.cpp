/*
 * Stores shots under keys built from a shot number. One counter is both the number of closed shots
 * and the number of the shot being written, so a shot's impulse and records have to be saved
 * before the counter is raised. Reading takes an explicit number instead.
 */
#include "physics/ReplayManager.h"

#include "hub/DataManager.h"
#include "physics/TableLayout.h"

namespace korvi {
namespace {

constexpr const char* countKey = "ReplayDataCount";
constexpr const char* highestBallKey = "BallsDataCount";
/// No game gets near it; it keeps a damaged count from being believed.
constexpr int maxShots = 10'000;

QString impulseKey(int number) { return "Impulse_" + QString::number(number); }
QString recordKey(int ballId, int number) { return QString("ReplayData_%1_%2").arg(ballId).arg(number); }

} // namespace

int ReplayManager::GetReplayDataCount() const { return std::clamp(DataManager::GetIntData(countKey), 0, maxShots); }

void ReplayManager::AddReplayDataCount() { DataManager::SetIntData(countKey, GetReplayDataCount() + 1); }

// With a count of 2 this writes Impulse_2, and saving again overwrites it until the count becomes
// 3.
void ReplayManager::SaveImpulse(const Impulse& impulse) {
    DataManager::SetStringData(impulseKey(GetReplayDataCount()), DataManager::ImpulseToString(impulse));
}

std::optional<Impulse> ReplayManager::GetImpulse(int number) const {
    return DataManager::TryImpulseFromString(DataManager::GetStringData(impulseKey(number)));
}

void ReplayManager::SaveReplay(int ballId, const QString& date) {
    // Keeps the highest id, whatever order the balls are saved in.
    if (DataManager::GetIntData(highestBallKey) < ballId) DataManager::SetIntData(highestBallKey, ballId);
    DataManager::SetStringData(recordKey(ballId, GetReplayDataCount()), date);
}

QString ReplayManager::GetReplay(int ballId, int number) const {
    return DataManager::GetStringData(recordKey(ballId, number));
}

void ReplayManager::DeleteReplayData() {
    for (int number = 0, count = GetReplayDataCount(); number < count; ++number) {
        for (int ballId = 0; ballId < TableLayout::ballCount; ++ballId)
            DataManager::DeleteKeyData(recordKey(ballId, number));
        DataManager::DeleteKeyData(impulseKey(number));
    }
    // The count goes last, because it tells which numbers there are to delete.
    DataManager::DeleteKeyData(countKey);
}

} // namespace korvi
