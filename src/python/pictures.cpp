// The charts and reports as picture bytes for the morvid package, made by
// the cairo painter from the same drawings as morvid-cli's.

#include <pybind11/stl.h>

#include <sstream>

#include "api/picture_inputs.h"
#include "api/record_tables.h"
#include "picture/documents.h"
#include "python/bindings.h"

namespace py = pybind11;

namespace morvid::python {

namespace {

// Turns one input's description into a dict with the keys name, unit, help, default, choices and
// limits, so scripts see each input as morvid-cli describes its option.
py::dict describe(const api::Param& p) {
  return py::dict(py::arg("name") = p.name, py::arg("unit") = p.unit, py::arg("help") = p.help,
                  py::arg("default") = p.fallback, py::arg("choices") = p.choices, py::arg("limits") = p.limits);
}

// Makes the bytes without the interpreter lock.
template <class Make>
py::bytes picture(Make make) {
  // make runs with the interpreter lock released, so it must not touch Python objects. The
  // py::bytes is built only after the scope ends and the lock is taken back. If make throws,
  // leaving the scope also takes the lock back before pybind11 translates the exception.
  std::string bytes;
  {
    py::gil_scoped_release unlocked;
    bytes = make();
  }
  return py::bytes(bytes);
}

// The starter text is parsed into a starter value and combined with the two records into a model.
// The paths are only stored, so a fault report can name the file.
MotorStartModel model_of(const TMotorData& motor, const TLoadData& load, const std::string& starter,
                         const std::string& motor_path, const std::string& load_path) {
  MotorStartModel model = model_of_records(motor, load, api::parse_starter(starter));
  // Data that give no start are named by the file they came from.
  model.motor_path = motor_path;
  model.load_path = load_path;
  return model;
}

}  // namespace

void bind_pictures(py::module_& m) {
  m.def(
      "picture_inputs",
      [] {
        py::dict out;
        // These five inputs are listed, keyed by each input's own name.
        for (const api::Param* p : {&api::output_input(), &api::picture_format_input(), &api::chart_size_input(),
                                    &api::orientation_input(), &api::paper_input()})
          out[py::str(p->name)] = describe(*p);
        return out;
      },
      "The inputs of the charts and reports as morvid-cli describes its options.");
  m.def("picture_format", [](const std::string& format, const std::string& output) {
    // The format is chosen from the format text and the output, and its name is returned as a str.
    return std::string(picture::picture_format_name(picture::picture_format_for(format, output)));
  });
  m.def(
      "motor_chart",
      [](TMotorData motor, TLoadData load, const std::string& starter, const std::string& size,
         const std::string& format, const std::string& motor_path, const std::string& load_path) {
        // motor and load arrive as copies that pybind11 converts from the script's records, so the
        // script's objects are not changed.
        const MotorStartModel model = model_of(motor, load, starter, motor_path, load_path);
        const api::ChartSize chart = api::parse_chart_size(size);
        // An empty output is passed, so only the format text chooses the format.
        const picture::PictureFormat f = picture::picture_format_for(format, "");
        // The lambda captures model and chart by reference; that is sound because picture runs it
        // before returning. analyse() also runs inside it, with the lock released.
        return picture([&] { return picture::start_chart_picture(model.analyse(), chart, f); });
      },
      py::arg("motor"), py::arg("load"), py::arg("starter"), py::arg("size"), py::arg("format"),
      py::arg("motor_path") = "", py::arg("load_path") = "");
  m.def(
      "motor_report",
      [](TMotorData motor, TLoadData load, const std::string& starter, const std::string& format,
         const std::string& paper, const std::string& orientation, const std::string& motor_path,
         const std::string& load_path) {
        const MotorStartModel model = model_of(motor, load, starter, motor_path, load_path);
        const api::ReportSheet sheet = api::report_sheet(paper, orientation);
        const picture::PictureFormat f = picture::picture_format_for(format, "");
        // The report gets both the model and its analysis.
        return picture([&] { return picture::start_report_picture(model, model.analyse(), sheet, f); });
      },
      py::arg("motor"), py::arg("load"), py::arg("starter"), py::arg("format"), py::arg("paper"),
      py::arg("orientation"), py::arg("motor_path") = "", py::arg("load_path") = "");
  m.def(
      "fan_chart",
      [](TFanData fan, THSData heatsink, const std::string& size, const std::string& format) {
        const api::ChartSize chart = api::parse_chart_size(size);
        const picture::PictureFormat f = picture::picture_format_for(format, "");
        return picture([&] { return picture::fan_chart_picture(fan, heatsink, chart, f); });
      },
      py::arg("fan"), py::arg("heatsink"), py::arg("size"), py::arg("format"));
  m.def(
      "fan_report",
      [](TFanData fan, THSData heatsink, const std::string& format, const std::string& paper,
         const std::string& orientation) {
        const api::ReportSheet sheet = api::report_sheet(paper, orientation);
        const picture::PictureFormat f = picture::picture_format_for(format, "");
        return picture([&] { return picture::fan_report_picture(fan, heatsink, sheet, f); });
      },
      py::arg("fan"), py::arg("heatsink"), py::arg("format"), py::arg("paper"), py::arg("orientation"));
  m.def(
      "bulk_report",
      [](const std::vector<std::string>& texts, const std::string& format, const std::string& paper,
         const std::string& orientation) {
        const api::ReportSheet sheet = api::report_sheet(paper, orientation);
        const picture::PictureFormat f = picture::picture_format_for(format, "");
        // The texts are turned into values inside the unlocked part, so a refused text is raised
        // after the lock is taken back.
        return picture([&] { return picture::bulk_report_picture(api::bulk_report_values(texts), sheet, f); });
      },
      py::arg("texts"), py::arg("format"), py::arg("paper"), py::arg("orientation"),
      "The bulk correction report of pf bulk's inputs as texts, in its parameter order.");
  m.def(
      "save_picture",
      [](const std::string& path, const py::bytes& bytes) {
        // The bytes are copied into a std::string while the lock is still held, because a Python
        // object cannot be read after the lock is released.
        const std::string data = bytes;
        std::ostringstream unused;
        // The lock stays released for the rest of the body, which covers the write.
        py::gil_scoped_release unlocked;
        picture::write_picture(path, data, unused);
      },
      py::arg("path"), py::arg("bytes"), "Replaces the file at `path` with the bytes, whole or not at all.");
  m.def(
      "column_headings",
      [] {
        // The headings (with their units) of the result tables' columns, by
        // table name and key, for the tables that show as data frames.
        py::dict out;
        const auto add = [&](const std::vector<api::Table>& tables) {
          for (const api::Table& t : tables) {
            py::dict headings;
            for (const api::Column& c : t.columns) headings[py::str(c.key)] = c.heading;
            // A table name that appears twice keeps only the headings of its last table.
            out[py::str(t.name)] = headings;
          }
        };
        // Default-built inputs are passed here only to get the tables' layout; this function uses
        // only the columns' keys and headings, never the cells.
        add(api::motor_start_tables(StartAnalysis{}, MotorRatings{}, Starter::StarDelta));
        add(api::operating_point_tables(TFanData{}, THSData{}));
        for (const api::Calculator& c : api::calculators()) {
          py::dict headings;
          for (const api::Column& col : c.columns) headings[py::str(col.key)] = col.heading;
          // Each calculator is keyed by its group and name joined with a space; for example, group
          // "pf" and name "bulk" give "pf bulk".
          out[py::str(c.group + " " + c.name)] = headings;
        }
        return out;
      },
      "Column headings with their units: by table name (motor start, operating point) or 'group name'.");
}

}  // namespace morvid::python
