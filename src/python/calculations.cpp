#include <pybind11/stl.h>

#include <nlohmann/json.hpp>

#include "cli/calculators.h"
#include "cli/convert.h"
#include "cli/records.h"
#include "python/bindings.h"

namespace py = pybind11;

namespace morvid::python {

namespace {

py::object from_json(const nlohmann::ordered_json& j) {
  using Type = nlohmann::ordered_json::value_t;
  switch (j.type()) {
    case Type::boolean:
      return py::bool_(j.get<bool>());
    case Type::number_integer:
      return py::int_(j.get<std::int64_t>());
    case Type::number_unsigned:
      return py::int_(j.get<std::uint64_t>());
    case Type::number_float:
      return py::float_(j.get<double>());
    case Type::string:
      return py::str(j.get_ref<const std::string&>());
    case Type::array: {
      py::list list(j.size());
      std::size_t i = 0;
      for (const auto& item : j) list[i++] = from_json(item);
      return list;
    }
    case Type::object: {
      py::dict dict;
      for (const auto& [key, value] : j.items()) dict[py::str(key)] = from_json(value);
      return dict;
    }
    default:
      return py::none();
  }
}

// Runs `make` (which gives the tables) without the interpreter lock, then
// hands the document to Python.
template <class Make>
py::object document(Make make) {
  nlohmann::ordered_json doc;
  {
    py::gil_scoped_release unlocked;
    doc = cli::json_document(make());
  }
  return from_json(doc);
}

const cli::Calculator& calculator_at(std::size_t index) {
  const std::vector<cli::Calculator>& all = cli::calculators();
  if (index >= all.size()) throw py::index_error("no calculator " + std::to_string(index));
  return all[index];
}

py::list describe_calculators() {
  py::list out;
  for (const cli::Calculator& c : cli::calculators()) {
    py::list params;
    for (const cli::Param& p : c.params)
      params.append(py::dict(py::arg("name") = p.name, py::arg("unit") = p.unit, py::arg("help") = p.help,
                             py::arg("default") = p.fallback, py::arg("choices") = p.choices,
                             py::arg("limits") = p.limits));
    py::list columns;
    for (const cli::Column& col : c.columns) columns.append(py::make_tuple(col.key, col.heading));
    out.append(py::dict(py::arg("group") = c.group, py::arg("name") = c.name, py::arg("summary") = c.summary,
                        py::arg("params") = params, py::arg("columns") = columns));
  }
  return out;
}

py::object calculate(std::size_t index, const std::vector<std::string>& texts) {
  const cli::Calculator& calc = calculator_at(index);
  if (texts.size() != calc.params.size()) throw py::value_error("wrong number of inputs for " + calc.name);
  return document([&] { return std::vector<cli::Table>{cli::result_table(calc, texts)}; });
}

}  // namespace

py::object to_python(const std::vector<cli::Table>& tables) { return from_json(cli::json_document(tables)); }

void bind_calculations(py::module_& m) {
  m.def("calculators", &describe_calculators,
        "The busbar, cable and power factor calculators: group, name, summary, inputs and result columns.");
  m.def("calculate", &calculate, py::arg("index"), py::arg("texts"),
        "Runs calculator `index` on its inputs as texts, in its parameter order.");
  m.def(
      "convert",
      [](const std::string& value, const std::string& from, const std::string& to) {
        return document([&] { return std::vector<cli::Table>{cli::convert_value(value, from, to)}; });
      },
      py::arg("value"), py::arg("from_unit"), py::arg("to_unit"));
  m.def("units", [] { return document([] { return std::vector<cli::Table>{cli::unit_list()}; }); });
  m.def(
      "motor_start",
      // The records are copied while the lock is held: another thread may
      // change them during the calculation.
      [](TMotorData motor, TLoadData load, const std::string& starter) {
        const auto mode = cli::parse_starter(starter);
        return document([&] { return cli::motor_start_tables(motor, load, mode); });
      },
      py::arg("motor"), py::arg("load"), py::arg("starter"));
  m.def(
      "operating_point",
      [](TFanData fan, THSData heatsink) {
        return document([&] { return cli::operating_point_tables(fan, heatsink); });
      },
      py::arg("fan"), py::arg("heatsink"));
}

}  // namespace morvid::python
