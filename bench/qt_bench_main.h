#pragma once

// main() for the benchmarks that drive windows: a QApplication (offscreen
// unless QT_QPA_PLATFORM says otherwise) with scripted services installed,
// so nothing ever waits on a real dialog.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "kit/scripted_services.h"

#define MORVID_QT_BENCHMARK_MAIN()                                                               \
  int main(int argc, char** argv) {                                                              \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);                                                                \
    morvid::ScriptedServices services;                                                           \
    benchmark::Initialize(&argc, argv);                                                          \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;                            \
    benchmark::RunSpecifiedBenchmarks();                                                         \
    benchmark::Shutdown();                                                                       \
    return 0;                                                                                    \
  }
