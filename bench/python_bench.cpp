// The Python package against the same work in C++: a motor start analysis
// called from Python (through an embedded interpreter importing the built
// package) and directly, and reading one data file both ways.  The gap
// between each pair is what the Python binding costs.

#include <benchmark/benchmark.h>
#include <pybind11/embed.h>

#include <string>

#include "api/record_tables.h"
#include "core/common/recordfile.h"
#include "core/motorstart/load_data.h"
#include "core/motorstart/motor_data.h"
#include "core/motorstart/motor_start.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

const std::string kMotor = std::string(MORVID_EXAMPLES_DIR) + "/motor-7.5kw-4-pole.mot";
const std::string kLoad = std::string(MORVID_EXAMPLES_DIR) + "/centrifugal-pump.lod";

py::module_ morvid_package() {
  py::module_::import("sys").attr("path").attr("insert")(0, MORVID_PYTHON_DIR);
  return py::module_::import("morvid");
}

// The motor-starting model's analysis of two records, as morvid.motor.start
// makes it (the Python side then only wraps it; its document is made when a
// script reads it).
void MotorStartCpp(benchmark::State& state) {
  morvid::TMotorData motor;
  morvid::TLoadData load;
  morvid::read_record_file(kMotor, motor);
  morvid::read_record_file(kLoad, load);
  const auto starter = morvid::api::parse_starter("soft:300");
  for (auto _ : state) {
    morvid::MotorStartModel model;
    model.motor = motor;
    model.load = load;
    model.starter = starter;
    model.motor_values_from_record();
    model.load_values_from_record();
    benchmark::DoNotOptimize(model.analyse());
  }
}
BENCHMARK(MotorStartCpp);

void MotorStartPython(benchmark::State& state) {
  py::module_ morvid = morvid_package();
  py::object motor_module = morvid.attr("motor");
  py::object motor = motor_module.attr("read")(kMotor);
  py::object load = morvid.attr("load").attr("read")(kLoad);
  py::object start = motor_module.attr("start");
  for (auto _ : state) benchmark::DoNotOptimize(start("motor"_a = motor, "load"_a = load, "starter"_a = "soft:300"));
}
BENCHMARK(MotorStartPython);

// The analysis and every field of it: the tables the command prints, and
// the same as Python's dicts and lists (to_dict()).
void MotorStartDocumentCpp(benchmark::State& state) {
  morvid::TMotorData motor;
  morvid::TLoadData load;
  morvid::read_record_file(kMotor, motor);
  morvid::read_record_file(kLoad, load);
  const auto starter = morvid::api::parse_starter("soft:300");
  for (auto _ : state) benchmark::DoNotOptimize(morvid::api::motor_start_tables(motor, load, starter));
}
BENCHMARK(MotorStartDocumentCpp);

void MotorStartDocumentPython(benchmark::State& state) {
  py::module_ morvid = morvid_package();
  py::object motor_module = morvid.attr("motor");
  py::object motor = motor_module.attr("read")(kMotor);
  py::object load = morvid.attr("load").attr("read")(kLoad);
  py::object start = motor_module.attr("start");
  for (auto _ : state)
    benchmark::DoNotOptimize(start("motor"_a = motor, "load"_a = load, "starter"_a = "soft:300").attr("to_dict")());
}
BENCHMARK(MotorStartDocumentPython);

void ReadMotorCpp(benchmark::State& state) {
  morvid::TMotorData motor;
  for (auto _ : state) {
    morvid::read_record_file(kMotor, motor);
    benchmark::DoNotOptimize(motor);
  }
}
BENCHMARK(ReadMotorCpp);

void ReadMotorPython(benchmark::State& state) {
  py::object read = morvid_package().attr("motor").attr("read");
  const py::str path(kMotor);
  for (auto _ : state) benchmark::DoNotOptimize(read(path));
}
BENCHMARK(ReadMotorPython);

}  // namespace

int main(int argc, char** argv) {
  py::scoped_interpreter python;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
