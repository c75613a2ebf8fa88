#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <optional>

#include "api/calculators.h"
#include "api/record_tables.h"
#include "core/common/codepage.h"
#include "core/common/damaged_field.h"
#include "core/common/errors.h"
#include "core/common/recordfile.h"
#include "core/motorstart/motor_units.h"
#include "python/bindings.h"

namespace py = pybind11;

namespace morvid::python {

namespace {

// Record texts are Windows-1252 bytes; scripts see and give str.
template <std::size_t N>
std::string read_text(const ShortString<N>& s) {
  return utf8_from_cp1252(s.str());
}

// A text the record cannot hold whole is refused rather than cut or
// changed, so a script never writes something other than it meant.
template <std::size_t N>
void store_text(ShortString<N>& s, const std::string& text, const char* field) {
  const std::string bytes = cp1252_from_utf8(text);
  if (utf8_from_cp1252(bytes) != text)
    throw api::InputError(field, "'" + text + "' has characters the data files cannot hold (Windows-1252)");
  if (bytes.size() > N)
    throw api::InputError(
        field, "'" + text + "' is longer than the " + std::to_string(N) + " characters the " + field + " field holds");
  s.assign(bytes);
}

template <class R, std::size_t N>
void text_property(py::class_<R>& cls, const char* name, ShortString<N> R::*member, const char* doc) {
  cls.def_property(
      name, [member](const R& r) { return read_text(r.*member); },
      [member, name](R& r, const std::string& text) { store_text(r.*member, text, name); }, doc);
}

template <class R, std::size_t N, std::size_t Count>
void text_list_property(py::class_<R>& cls, const char* name, std::array<ShortString<N>, Count> R::*member,
                        const char* doc) {
  cls.def_property(
      name,
      [member](const R& r) {
        std::vector<std::string> out;
        for (const ShortString<N>& s : r.*member) out.push_back(read_text(s));
        return out;
      },
      [member, name](R& r, const std::vector<std::string>& texts) {
        if (texts.size() != Count)
          throw api::InputError(name, std::string(name) + " takes " + std::to_string(Count) + " texts, not " +
                                          std::to_string(texts.size()));
        std::array<ShortString<N>, Count> next = r.*member;
        for (std::size_t i = 0; i < Count; ++i) store_text(next[i], texts[i], name);
        r.*member = next;
      },
      doc);
}

template <class R, class Value, std::size_t Count>
void number_list_property(py::class_<R>& cls, const char* name, std::array<Value, Count> R::*member, const char* doc) {
  cls.def_property(
      name, [member](const R& r) { return std::vector<double>((r.*member).begin(), (r.*member).end()); },
      [member, name](R& r, const std::vector<double>& values) {
        if (values.size() != Count)
          throw api::InputError(name, std::string(name) + " takes " + std::to_string(Count) + " numbers, not " +
                                          std::to_string(values.size()));
        std::array<Value, Count> next{};
        for (std::size_t i = 0; i < Count; ++i) {
          next[i] = static_cast<Value>(values[i]);
          // A single-precision record refuses a number it would store as
          // infinity, as the heatsink editor does.
          if (std::isfinite(values[i]) && !std::isfinite(next[i])) throw FloatError(FloatError::Kind::Overflow);
        }
        r.*member = next;
      },
      doc);
}

// A torque unit outside the list would make the file damaged: refused.
template <class R>
void torque_unit_property(py::class_<R>& cls, std::int32_t R::*member, const char* doc) {
  cls.def_property(
      "torque_units", [member](const R& r) { return r.*member; },
      [member](R& r, std::int32_t unit) {
        if (!is_listed_torque_unit(unit))
          throw api::InputError("torque_units", "'" + std::to_string(unit) + "' is not a torque unit: 0, 1 or 2");
        r.*member = unit;
      },
      doc);
}

template <class R>
R read_file(const std::filesystem::path& path) {
  R record;
  try {
    py::gil_scoped_release unlocked;
    read_checked_record_file(path.string(), record);
  } catch (const InOutError& e) {
    raise_file_error(e.code(), e.what(), path.string(), e.system_errno());
  } catch (const DamagedFileError& e) {
    // A field that holds no number would pass garbage on to every
    // calculation, so the file is refused as the program refuses it.
    const DamagedField& d = e.field();
    raise_file_error(std::nullopt, d.field + ": '" + d.text + "' " + d.fault, path.string(), 0, d.field);
  }
  return record;
}

template <class R>
void write_file(const R& record, const std::filesystem::path& path) {
  const R copy = record;
  // A file the program would refuse to open is not written.
  if (const std::optional<DamagedField> d = damaged_field(copy))
    throw api::InputError({}, d->field + ": '" + d->text + "' " + d->fault);
  try {
    py::gil_scoped_release unlocked;
    write_record_file(path.string(), copy);
  } catch (const InOutError& e) {
    raise_file_error(e.code(), e.what(), path.string(), e.system_errno());
  }
}

// What every record kind has: a new record all zero, reading and writing
// its file, its bytes, and the document `morvid-cli <kind> show` prints.
template <class R>
py::class_<R> record_class(py::module_& m, const char* name, const char* doc,
                           std::vector<api::Table> (*tables)(const R&)) {
  py::class_<R> cls(m, name, doc);
  cls.def(py::init<>(), "A new record: every text empty, every number and unit 0.")
      .def_static("read", &read_file<R>, py::arg("path"),
                  "Reads the record from its data file; FileError with the program's message when it cannot.")
      .def("write", &write_file<R>, py::arg("path"),
           "Replaces the data file with the record; a failed save (FileError) leaves the old file whole.")
      .def_static(
          "from_bytes",
          [](const py::bytes& data) {
            const std::string_view bytes = data;
            if (bytes.size() < R::kFileSize) throw InOutError(InOutError::kReadBeyondEnd);  // as a short file reads
            return decode_record(std::span<const std::uint8_t, R::kFileSize>(
                                     reinterpret_cast<const std::uint8_t*>(bytes.data()), R::kFileSize),
                                 std::type_identity<R>{});
          },
          py::arg("data"), "The record from the bytes of its data file (the first file-size bytes).")
      .def(
          "to_bytes",
          [](const R& r) {
            const auto bytes = encode_record(r);
            return py::bytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
          },
          "The bytes of its data file, reserved bytes as last read.")
      .def(
          "to_dict", [tables](const R& r) { return to_python(tables(r)); },
          "Every field, as `morvid-cli ... show FILE --format json` prints it.")
      .def(
          "copy", [](const R& r) { return R(r); }, "An independent copy of the record.")
      .def("__copy__", [](const R& r) { return R(r); })
      .def("__deepcopy__", [](const R& r, const py::object&) { return R(r); });
  cls.attr("file_size") = R::kFileSize;
  return cls;
}

void bind_motor(py::module_& m) {
  auto cls = record_class<TMotorData>(m, "Motor",
                                      "A motor data file (.mot): name plate and direct-on-line starting "
                                      "current and torque at 0, 10, ..., 90 % of speed.",
                                      &api::motor_tables);
  text_property(cls, "manufacturer", &TMotorData::Manufacturer, "Manufacturer (at most 10 characters)");
  text_property(cls, "model", &TMotorData::Model, "Model (at most 12 characters)");
  text_property(cls, "rated_power", &TMotorData::RatedPower, "Rated power as text, in power_unit (at most 7)");
  text_property(cls, "power_unit", &TMotorData::PowerUnit, "\"KW\" for kilowatts, anything else horsepower");
  cls.def_property(
      "poles", [](const TMotorData& r) { return r.Poles; },
      [](TMotorData& r, std::int32_t poles) {
        if (poles != 0 && pole_button_count(poles) == 0)
          throw api::InputError("poles", "'" + std::to_string(poles) + "' is not 2, 4, 6, 8, 10 or 12");
        r.Poles = poles;
      },
      "Poles: 2, 4, 6, 8, 10 or 12 (0: never chosen)");
  text_property(cls, "frequency", &TMotorData::Frequency, "Line frequency in Hz as text (at most 2 characters)");
  text_property(cls, "full_load_current", &TMotorData::FullLoadCurrent,
                "Full-load current in A as text (at most 7 characters)");
  cls.def_readwrite(
      "current_units", &TMotorData::CurrentUnits,
      "Unit of start_current: 0 percent of full-load current, any other amperes (1 as the editor writes it)");
  torque_unit_property(cls, &TMotorData::TorqueUnits,
                       "Unit of start_torque: 0 percent of full-load torque, 1 N m, 2 ft lbs");
  text_list_property(cls, "start_current", &TMotorData::StartCurrent,
                     "The ten starting currents at 0, 10, ..., 90 % of speed, as number texts of at most 7 "
                     "characters (assign a whole list)");
  text_list_property(cls, "start_torque", &TMotorData::StartTorque,
                     "The ten starting torques at 0, 10, ..., 90 % of speed, as number texts of at most 7 "
                     "characters (assign a whole list)");
}

void bind_load(py::module_& m) {
  auto cls = record_class<TLoadData>(
      m, "Load", "A load data file (.lod): the torque the driven machine demands at 0, 10, ..., 90 % of speed.",
      &api::load_tables);
  text_property(cls, "manufacturer", &TLoadData::Manufacturer, "Manufacturer (at most 10 characters)");
  text_property(cls, "model", &TLoadData::Model, "Model (at most 12 characters)");
  text_property(cls, "load_type", &TLoadData::LoadType, "Load type (at most 20 characters)");
  text_property(cls, "load_rating", &TLoadData::LoadRating, "Load rating (at most 12 characters)");
  torque_unit_property(cls, &TLoadData::DemandTorqueUnits,
                       "Unit of torque: 0 percent of the motor's full-load torque, 1 N m, 2 ft lb");
  text_list_property(cls, "torque", &TLoadData::DemandTorque,
                     "The ten demanded torques at 0, 10, ..., 90 % of speed, as number texts of at most 7 "
                     "characters (assign a whole list)");
}

void bind_fan(py::module_& m) {
  auto cls = record_class<TFanData>(
      m, "Fan", "A cooling fan data file (.fan): eleven points of air flow (m3/h) and pressure (Pa).",
      &api::fan_tables);
  text_property(cls, "manufacturer", &TFanData::FanMan, "Fan manufacturer (at most 24 characters)");
  text_property(cls, "model", &TFanData::FanType, "Fan model (at most 12 characters)");
  text_property(cls, "size", &TFanData::FanSize, "Fan size (at most 12 characters)");
  text_property(cls, "voltage", &TFanData::FanVolt, "Fan voltage (at most 12 characters)");
  number_list_property(cls, "flow", &TFanData::AirFlow, "The eleven air flows in m3/h (assign a whole list)");
  number_list_property(cls, "pressure", &TFanData::AirPress, "The eleven pressures in Pa (assign a whole list)");
}

void bind_heatsink(py::module_& m) {
  auto cls = record_class<THSData>(m, "Heatsink",
                                   "A heatsink data file (.hs): eleven points of air flow (m3/h) and pressure "
                                   "drop (Pa), kept in single precision.",
                                   &api::heatsink_tables);
  text_property(cls, "manufacturer", &THSData::HSMan, "Heatsink manufacturer (at most 24 characters)");
  text_property(cls, "model", &THSData::HSType, "Heatsink model (at most 12 characters)");
  text_property(cls, "length", &THSData::HSSize, "Heatsink length (at most 12 characters)");
  number_list_property(cls, "flow", &THSData::AirFlow,
                       "The eleven air flows in m3/h, rounded to single precision (assign a whole list)");
  number_list_property(cls, "pressure", &THSData::AirPress,
                       "The eleven pressure drops in Pa, rounded to single precision (assign a whole list)");
}

}  // namespace

void bind_records(py::module_& m) {
  bind_motor(m);
  bind_load(m);
  bind_fan(m);
  bind_heatsink(m);
}

}  // namespace morvid::python
