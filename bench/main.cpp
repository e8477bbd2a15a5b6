/*
 * Runs the registered benchmarks without a display, and exits with 2 for an unknown argument, 1 if
 * any fault was logged, otherwise 0.
 */
#include "engine/core/Log.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // Must come before the application, which chooses its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    korvi::Log::setEnabled(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return korvi::Log::takeFaults().isEmpty() ? 0 : 1;
}
