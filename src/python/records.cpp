/*
 * Exposes the four record kinds as the Python classes Motor, Load, Fan and Heatsink. record_class
 * gives each class a constructor, file reading and writing, byte encoding and decoding, a dict
 * view and copies. The helpers below then attach properties that turn Python values into record
 * fields: texts are stored as Windows-1252 bytes within their length, and numbers are checked as
 * whole or real. Every setter checks the whole value before storing it, so a refused assignment
 * leaves the record unchanged. File access runs with the interpreter lock released, and failures
 * become FileError through raise_file_error.
 */
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <cmath>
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
  // The stored bytes are decoded from Windows-1252 into UTF-8 for a str.
  return utf8_from_cp1252(s.str());
}

// A text the record cannot hold whole is refused rather than cut or
// changed, so a script never writes something other than it meant.
template <std::size_t N>
void store_text(ShortString<N>& s, const std::string& text, const char* field) {
  const std::string bytes = cp1252_from_utf8(text);
  // A character that Windows-1252 cannot encode does not survive the round trip, so the text is
  // refused.
  if (utf8_from_cp1252(bytes) != text)
    throw api::InputError(field, "'" + text + "' has characters the data files cannot hold (Windows-1252)");
  // The limit counts Windows-1252 bytes, not UTF-8 bytes. For example, "café" is 4 bytes here, not
  // the 5 it takes in UTF-8, so it fits a 4-character field.
  if (bytes.size() > N)
    throw api::InputError(
        field, "'" + text + "' is longer than the " + std::to_string(N) + " characters the " + field + " field holds");
  s.assign(bytes);
}

// A text field takes a str, or a number as its text (7.5 as "7.5", 30.0 as
// "30"), the one rule of every argument of the package; anything else is a
// TypeError of one line saying what is taken.
std::string text_argument(const py::handle& value, const char* name) {
  // The conversion is done by the package's own Python helper, so records and every other argument
  // share one rule. The module is imported on each call.
  return py::module_::import("morvid._commands").attr("argument_text")(name, value).cast<std::string>();
}

bool is_real_number(const py::handle& value) {
  // bool is a subclass of int and counts as a numbers.Real, so it is excluded here; otherwise True
  // would be accepted as 1.
  return !py::isinstance<py::bool_>(value) && py::isinstance(value, py::module_::import("numbers").attr("Real"));
}

// The items of a list argument, which must be a sequence of `count` items.
std::vector<py::object> items_of(const py::handle& value, const char* name, std::size_t count, const char* what) {
  // str and bytes are sequences too, but they are refused as a whole; otherwise "abc" would pass
  // as three items.
  if (py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value) || !py::isinstance<py::sequence>(value))
    throw py::type_error(std::string(name) + " takes a list of " + std::to_string(count) + " " + what + ", not " +
                         std::string(py::str(py::type::handle_of(value).attr("__name__"))));
  std::vector<py::object> items;
  // Each item becomes an owned reference, so the vector keeps the items alive after the loop.
  for (const py::handle item : value) items.push_back(py::reinterpret_borrow<py::object>(item));
  // A wrong type is a TypeError, but a wrong count is an InputError naming the argument. For
  // example, 9 items where 10 are needed gives "start_current takes 10 texts or numbers, not 9".
  if (items.size() != count)
    throw api::InputError(name, std::string(name) + " takes " + std::to_string(count) + " " + what + ", not " +
                                    std::to_string(items.size()));
  return items;
}

// A whole number: an int, or a float without a fraction (4.0 poles).
std::int32_t whole_number(const py::handle& value, const char* name) {
  if (is_real_number(value)) {
    const double v = py::float_(py::reinterpret_borrow<py::object>(value));
    // 4.0 gives 4, while 4.5 and 3e9 fall through and are refused. NaN fails the equality check,
    // and infinity fails the bound. The bound is symmetric, so -2147483648 is refused too.
    if (v == std::trunc(v) && std::fabs(v) <= 2147483647.0) return static_cast<std::int32_t>(v);
  }
  // A value that is not a real number, or is not whole within the bound, is refused with its repr.
  throw py::type_error(std::string(name) + " takes a whole number, not " + std::string(py::repr(value)));
}

template <class R, std::size_t N>
void text_property(py::class_<R>& cls, const char* name, ShortString<N> R::*member, const char* doc) {
  // The member pointer and name are captured by value; name is a string literal, so it lives as
  // long as the module. The setter first turns the value into text, then stores it with
  // store_text's checks.
  cls.def_property(
      name, [member](const R& r) { return read_text(r.*member); },
      [member, name](R& r, const py::object& value) { store_text(r.*member, text_argument(value, name), name); }, doc);
}

// The sequences of a record are tuples: an item cannot be changed in a copy
// and lost; a whole new sequence is assigned.
template <class R, std::size_t N, std::size_t Count>
void text_list_property(py::class_<R>& cls, const char* name, std::array<ShortString<N>, Count> R::*member,
                        const char* doc) {
  cls.def_property(
      name,
      [member](const R& r) {
        // A tuple is returned so that a script cannot change one item of a copy and expect the
        // record to change.
        py::tuple out(Count);
        for (std::size_t i = 0; i < Count; ++i) out[i] = py::str(read_text((r.*member)[i]));
        return out;
      },
      [member, name](R& r, const py::object& value) {
        const std::vector<py::object> items = items_of(value, name, Count, "texts or numbers");
        // next starts as a copy of the current array, and the record is assigned only after all
        // items pass. If the fifth item is refused, the record keeps all ten old texts.
        std::array<ShortString<N>, Count> next = r.*member;
        for (std::size_t i = 0; i < Count; ++i) store_text(next[i], text_argument(items[i], name), name);
        r.*member = next;
      },
      doc);
}

template <class R, class Value, std::size_t Count>
void number_list_property(py::class_<R>& cls, const char* name, std::array<Value, Count> R::*member, const char* doc) {
  cls.def_property(
      name,
      [member](const R& r) {
        py::tuple out(Count);
        for (std::size_t i = 0; i < Count; ++i) out[i] = py::float_(static_cast<double>((r.*member)[i]));
        return out;
      },
      [member, name](R& r, const py::object& value) {
        const std::vector<py::object> items = items_of(value, name, Count, "numbers");
        // next is fully overwritten below, one entry per item.
        std::array<Value, Count> next{};
        for (std::size_t i = 0; i < Count; ++i) {
          // is_real_number also refuses bool, so True is not taken as 1.0.
          if (!is_real_number(items[i]))
            throw py::type_error(std::string(name) + " takes numbers, not " + std::string(py::repr(items[i])));
          const double v = py::float_(items[i]);
          // The double is cast to the record's own type. A finite value that turns non-finite in
          // the cast, such as 1e39 into a single-precision float, raises an overflow FloatError,
          // which the translator makes a CalculationError. A value already infinite as given is
          // kept.
          next[i] = static_cast<Value>(v);
          // A single-precision record refuses a number it would store as
          // infinity, as the heatsink editor does.
          if (std::isfinite(v) && !std::isfinite(next[i])) throw FloatError(FloatError::Kind::Overflow);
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
      [member](R& r, const py::object& value) {
        const std::int32_t unit = whole_number(value, "torque_units");
        // Only the listed units 0, 1 and 2 pass; any other whole number is refused, naming
        // torque_units.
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
    // The lock release sits inside the try block, so it has ended and the lock is held again when
    // a catch runs. raise_file_error needs that lock to build Python objects.
    py::gil_scoped_release unlocked;
    read_checked_record_file(path.string(), record);
  } catch (const InOutError& e) {
    // The path is passed, so the FileError carries filename along with the program's code and
    // errno.
    raise_file_error(e.code(), e.what(), path.string(), e.system_errno());
  } catch (const DamagedFileError& e) {
    // A field that holds no number would pass garbage on to every
    // calculation, so the file is refused as the program refuses it.
    const DamagedField& d = e.field();
    // The code is None and errno 0 (so None), and field names the damaged field. For example,
    // field "Frequency" holding "5O" gives the message "Frequency: '5O' " followed by the fault.
    raise_file_error(std::nullopt, d.field + ": '" + d.text + "' " + d.fault, path.string(), 0, d.field);
  }
  // The record is reached only when the read succeeded, because raise_file_error always throws.
  return record;
}

template <class R>
void write_file(const R& record, const std::filesystem::path& path) {
  // The record is copied while the lock is held; the check and the unlocked write below read only
  // this copy.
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
            // Data shorter than the file size is refused as a short file would read, and the
            // translator makes it a FileError with no filename. Bytes past the file size are
            // ignored.
            if (bytes.size() < R::kFileSize) throw InOutError(InOutError::kReadBeyondEnd);  // as a short file reads
            // The span covers exactly the file size, which is the extent that decode_record takes.
            return decode_record(std::span<const std::uint8_t, R::kFileSize>(
                                     reinterpret_cast<const std::uint8_t*>(bytes.data()), R::kFileSize),
                                 std::type_identity<R>{});
          },
          py::arg("data"), "The record from the bytes of its data file (the first file-size bytes).")
      .def(
          "to_bytes",
          [](const R& r) {
            // encode_record gives the file's bytes, which are copied into a Python bytes object.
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
  // file_size is a class attribute, so a script can see how many bytes from_bytes needs without
  // making a record.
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
      [](TMotorData& r, const py::object& value) {
        const std::int32_t poles = whole_number(value, "poles");
        // pole_button_count gives 0 for a count not offered, so 3 is refused. 0 itself passes,
        // meaning the poles were never chosen.
        if (poles != 0 && pole_button_count(poles) == 0)
          throw api::InputError("poles", "'" + std::to_string(poles) + "' is not 2, 4, 6, 8, 10 or 12");
        r.Poles = poles;
      },
      "Poles: 2, 4, 6, 8, 10 or 12 (0: never chosen)");
  text_property(cls, "frequency", &TMotorData::Frequency, "Line frequency in Hz as text (at most 2 characters)");
  text_property(cls, "full_load_current", &TMotorData::FullLoadCurrent,
                "Full-load current in A as text (at most 7 characters)");
  cls.def_property(
      "current_units", [](const TMotorData& r) { return r.CurrentUnits; },
      [](TMotorData& r, const py::object& value) { r.CurrentUnits = whole_number(value, "current_units"); },
      "Unit of start_current: 0 percent of full-load current, any other amperes (1 as the editor writes it)");
  torque_unit_property(cls, &TMotorData::TorqueUnits,
                       "Unit of start_torque: 0 percent of full-load torque, 1 N m, 2 ft lbs");
  text_list_property(cls, "start_current", &TMotorData::StartCurrent,
                     "The ten starting currents at 0, 10, ..., 90 % of speed, as number texts of at most 7 "
                     "characters (a tuple; assign a whole new sequence)");
  text_list_property(cls, "start_torque", &TMotorData::StartTorque,
                     "The ten starting torques at 0, 10, ..., 90 % of speed, as number texts of at most 7 "
                     "characters (a tuple; assign a whole new sequence)");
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
                     "characters (a tuple; assign a whole new sequence)");
}

void bind_fan(py::module_& m) {
  auto cls = record_class<TFanData>(
      m, "Fan", "A cooling fan data file (.fan): eleven points of air flow (m3/h) and pressure (Pa).",
      &api::fan_tables);
  text_property(cls, "manufacturer", &TFanData::FanMan, "Fan manufacturer (at most 24 characters)");
  text_property(cls, "model", &TFanData::FanType, "Fan model (at most 12 characters)");
  text_property(cls, "size", &TFanData::FanSize, "Fan size (at most 12 characters)");
  text_property(cls, "voltage", &TFanData::FanVolt, "Fan voltage (at most 12 characters)");
  number_list_property(cls, "flow", &TFanData::AirFlow,
                       "The eleven air flows in m3/h (a tuple; assign a whole new sequence)");
  number_list_property(cls, "pressure", &TFanData::AirPress,
                       "The eleven pressures in Pa (a tuple; assign a whole new sequence)");
}

void bind_heatsink(py::module_& m) {
  auto cls = record_class<THSData>(m, "Heatsink",
                                   "A heatsink data file (.hs): eleven points of air flow (m3/h) and pressure "
                                   "drop (Pa), kept in single precision.",
                                   &api::heatsink_tables);
  text_property(cls, "manufacturer", &THSData::HSMan, "Heatsink manufacturer (at most 24 characters)");
  text_property(cls, "model", &THSData::HSType, "Heatsink model (at most 12 characters)");
  text_property(cls, "length", &THSData::HSSize, "Heatsink length (at most 12 characters)");
  number_list_property(
      cls, "flow", &THSData::AirFlow,
      "The eleven air flows in m3/h, rounded to single precision (a tuple; assign a whole new sequence)");
  number_list_property(
      cls, "pressure", &THSData::AirPress,
      "The eleven pressure drops in Pa, rounded to single precision (a tuple; assign a whole new sequence)");
}

}  // namespace

// Each bind function registers one record class on the module.
void bind_records(py::module_& m) {
  bind_motor(m);
  bind_load(m);
  bind_fan(m);
  bind_heatsink(m);
}

}  // namespace morvid::python
