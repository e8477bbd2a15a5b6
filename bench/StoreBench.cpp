/*
 * Times filling the store with 1000 entries of just over 200 characters and saving it; the round
 * number at each value's end makes every round's data differ from the last.
 */
#include "Stage.h"
#include "hub/DataManager.h"

#include <benchmark/benchmark.h>

namespace korvi::bench {
namespace {

void StoreSave(benchmark::State& state) {
    const Stage stage;
    int round = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ++round;
        for (int entry = 0; entry < 1000; ++entry)
            DataManager::SetStringData("ReplayData_" + QString::number(entry),
                                       QString(200, 'x') + QString::number(round));
        DataManager::SaveGameData();
    }
}
// Wall-clock time, so that waiting for the disk counts too.
BENCHMARK(StoreSave)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace korvi::bench
