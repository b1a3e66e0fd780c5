// The main of a benchmark over the windows: Qt's application (offscreen unless told otherwise), a
// started program with its splash over, then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/Program.h"
#include "app/Unit1.h"

inline int RunProgramBenchmarks(int argc, char* argv[], std::unique_ptr<Program>& program) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  program = std::make_unique<Program>();
  program->Start();
  program->Form1()->Timer1Timer();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  program.reset();
  return 0;
}
