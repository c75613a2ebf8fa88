#include <pybind11/stl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "api/calculators.h"
#include "api/record_tables.h"
#include "api/unit_tables.h"
#include "api/utf8_text.h"
#include "core/common/inifile.h"
#include "core/common/settings_path.h"
#include "core/motorstart/motor_start.h"
#include "python/bindings.h"

namespace py = pybind11;

namespace morvid::python {

namespace {

// A cell as the JSON document has it: an empty cell or a number JSON
// cannot hold (infinity, NaN) is None.
py::object cell_value(const api::Cell& cell) {
  switch (cell.kind) {
    case api::Cell::Kind::Empty:
      break;
    case api::Cell::Kind::Text:
      return py::str(api::valid_utf8(cell.text));
    case api::Cell::Kind::Flag:
      return py::bool_(cell.number != 0);
    case api::Cell::Kind::Integer:
      return py::int_(static_cast<long>(cell.number));
    case api::Cell::Kind::Number:
      if (std::isfinite(cell.number)) return py::float_(cell.number);
      break;
  }
  return py::none();
}

// One row as a dict of the columns' keys, which are made once per table:
// the curves have ninety rows of the same four keys.
py::dict row_dict(const std::vector<py::str>& keys, const api::Row& row) {
  py::dict out;
  for (std::size_t i = 0; i < keys.size(); ++i) out[keys[i]] = i < row.size() ? cell_value(row[i]) : py::none();
  return out;
}

py::object table_value(const api::Table& t) {
  std::vector<py::str> keys;
  keys.reserve(t.columns.size());
  for (const api::Column& c : t.columns) keys.emplace_back(c.key);
  if (t.record && t.rows.size() == 1) return row_dict(keys, t.rows[0]);
  py::list rows(t.rows.size());
  for (std::size_t i = 0; i < t.rows.size(); ++i) rows[i] = row_dict(keys, t.rows[i]);
  return rows;
}

// Runs `make` (which gives the tables) without the interpreter lock, then
// hands the document to Python.
template <class Make>
py::object document(Make make) {
  std::vector<api::Table> tables;
  {
    py::gil_scoped_release unlocked;
    tables = make();
  }
  return to_python(tables);
}

// One motor start as the model analysed it.  Python objects are made only
// when a script asks for the result's fields: a script that starts many
// motors and keeps a few figures does not pay for ninety rows of curve each
// time.
struct MotorStart {
  StartAnalysis analysis;
  MotorRatings ratings;
  Starter starter = kDefaultStarter;
};

MotorStart start_motor(const TMotorData& motor, const TLoadData& load, const std::string& starter,
                       const std::string& motor_path, const std::string& load_path) {
  MotorStart out;
  out.starter = api::parse_starter(starter);
  // The records are copied while the lock is held: another thread may
  // change them during the calculation.
  MotorStartModel model;
  model.motor = motor;
  model.load = load;
  model.starter = out.starter;
  // Data that give no start are named by the file they came from.
  model.motor_path = motor_path;
  model.load_path = load_path;
  {
    py::gil_scoped_release unlocked;
    // The motor and load as the window loads them from their records.
    model.motor_values_from_record();
    model.load_values_from_record();
    out.analysis = model.analyse();
  }
  out.ratings = model.ratings;
  return out;
}

const api::Calculator& calculator_at(std::size_t index) {
  const std::vector<api::Calculator>& all = api::calculators();
  if (index >= all.size()) throw py::index_error("no calculator " + std::to_string(index));
  return all[index];
}

py::list describe_calculators() {
  py::list out;
  for (const api::Calculator& c : api::calculators()) {
    py::list params;
    for (const api::Param& p : c.params)
      params.append(py::dict(py::arg("name") = p.name, py::arg("unit") = p.unit, py::arg("help") = p.help,
                             py::arg("default") = p.fallback, py::arg("choices") = p.choices,
                             py::arg("limits") = p.limits));
    py::list columns;
    for (const api::Column& col : c.columns) columns.append(py::make_tuple(col.key, col.heading));
    out.append(py::dict(py::arg("group") = c.group, py::arg("name") = c.name, py::arg("summary") = c.summary,
                        py::arg("params") = params, py::arg("columns") = columns));
  }
  return out;
}

// The inputs of pf bulk the settings file remembers, by option name, and
// what could not be read of them: the program's own file for "", else the
// file named, which must be there, as morvid-cli's --settings FILE.
py::tuple remembered_bulk(const std::string& path) {
  const bool named = !path.empty();
  const std::string file = named ? path : settings_file_path();
  const IniFile ini(file, named ? file : "MORVID.INI");
  if (named) {
    if (struct stat st{}; ::stat(path.c_str(), &st) != 0) {
      const int error = errno;
      raise_file_error(std::nullopt, std::strerror(error), path, error);
    }
    if (const std::optional<std::string> problem = ini.read_problem()) raise_file_error(std::nullopt, *problem, path);
  }
  std::vector<std::string> problems;
  py::dict inputs;
  for (const auto& [name, text] : api::remembered_bulk_inputs(ini, problems)) inputs[py::str(name)] = text;
  return py::make_tuple(inputs, problems);
}

py::object calculate(std::size_t index, const std::vector<std::string>& texts) {
  const api::Calculator& calc = calculator_at(index);
  if (texts.size() != calc.params.size()) throw py::value_error("wrong number of inputs for " + calc.name);
  return document([&] { return std::vector<api::Table>{api::result_table(calc, texts)}; });
}

}  // namespace

py::object to_python(const std::vector<api::Table>& tables) {
  // As morvid-cli's JSON: one table as it is, several by name.
  if (tables.size() == 1) return table_value(tables[0]);
  py::dict doc;
  for (const api::Table& t : tables) doc[py::str(t.name)] = table_value(t);
  return doc;
}

void bind_calculations(py::module_& m) {
  m.def("calculators", &describe_calculators,
        "The busbar, cable and power factor calculators: group, name, summary, inputs and result columns.");
  m.def("remembered_bulk_inputs", &remembered_bulk, py::arg("path"),
        "The pf bulk inputs the settings file remembers (the program's own for \"\"), by option name, and the "
        "messages for values that could not be read.");
  m.def("calculate", &calculate, py::arg("index"), py::arg("texts"),
        "Runs calculator `index` on its inputs as texts, in its parameter order.");
  m.def(
      "convert",
      [](const std::string& value, const std::string& from, const std::string& to) {
        return document([&] { return std::vector<api::Table>{api::convert_value(value, from, to)}; });
      },
      py::arg("value"), py::arg("from_unit"), py::arg("to_unit"));
  m.def("units", [] { return document([] { return std::vector<api::Table>{api::unit_list()}; }); });
  py::class_<MotorStart>(m, "MotorStart", "One motor start as the motor-starting model analysed it.")
      .def(
          "document",
          [](const MotorStart& r) { return to_python(api::motor_start_tables(r.analysis, r.ratings, r.starter)); },
          "The document `morvid-cli motor start --format json` prints, as dicts and lists.");
  m.def("motor_start", &start_motor, py::arg("motor"), py::arg("load"), py::arg("starter"), py::arg("motor_path") = "",
        py::arg("load_path") = "",
        "The start of the motor against the load with the starter (\"dol\", \"soft:300\", ...); the paths name "
        "the files the records came from in a DataError.");
  m.def(
      "operating_point",
      [](TFanData fan, THSData heatsink) {
        return document([&] { return api::operating_point_tables(fan, heatsink); });
      },
      py::arg("fan"), py::arg("heatsink"));
}

}  // namespace morvid::python
