#include <Python.h>

#include <optional>

#include "cli/calculators.h"
#include "core/common/errors.h"
#include "python/bindings.h"

namespace py = pybind11;

namespace morvid::python {

namespace {

// Made once when the module is imported and never freed: the translator may
// run until the interpreter ends.
Exceptions* exceptions = nullptr;

py::object exception_class(py::module_& m, const char* name, PyObject* base, PyObject* second_base, const char* doc) {
  py::tuple bases = second_base != nullptr ? py::make_tuple(py::handle(base), py::handle(second_base))
                                           : py::make_tuple(py::handle(base));
  const std::string qualified = std::string("morvid.") + name;
  py::object cls =
      py::reinterpret_steal<py::object>(PyErr_NewExceptionWithDoc(qualified.c_str(), doc, bases.ptr(), nullptr));
  if (!cls) throw py::error_already_set();
  m.attr(name) = cls;
  return cls;
}

void set_error(const py::object& cls, const std::string& message, const char* attribute = nullptr,
               const py::object& value = py::none()) {
  py::object instance = cls(message);
  if (attribute != nullptr) instance.attr(attribute) = value;
  PyErr_SetObject(cls.ptr(), instance.ptr());
}

// The command-line tool names an input as its option; scripts name it as a
// keyword argument.
std::string argument_name(std::string field) {
  for (char& c : field)
    if (c == '-') c = '_';
  return field;
}

// The program's codes are not errno values (100 is "Read beyond end of
// file"), so errno stays None and the code has an attribute of its own.
void set_file_error(std::optional<int> code, const std::string& message, const std::optional<std::string>& path) {
  py::object instance = path ? exceptions->file(py::none(), message, *path) : exceptions->file(py::none(), message);
  instance.attr("code") = code ? py::object(py::int_(*code)) : py::object(py::none());
  PyErr_SetObject(exceptions->file.ptr(), instance.ptr());
}

}  // namespace

void raise_file_error(std::optional<int> code, const std::string& message, const std::string& path) {
  set_file_error(code, message, path);
  throw py::error_already_set();
}

void bind_exceptions(py::module_& m) {
  exceptions = new Exceptions;
  exceptions->error = exception_class(m, "Error", PyExc_Exception, nullptr,
                                      "A failure of a morvid calculation or data file, with the program's message.");
  exceptions->input = exception_class(
      m, "InputError", exceptions->error.ptr(), PyExc_ValueError,
      "An input the calculation cannot use; `field` names the keyword argument (None when no single one).");
  exceptions->calculation = exception_class(m, "CalculationError", exceptions->error.ptr(), PyExc_ArithmeticError,
                                            "A floating-point fault of the calculation (division by zero, overflow, "
                                            "invalid operation), with the program's message.");
  exceptions->file = exception_class(
      m, "FileError", exceptions->error.ptr(), PyExc_OSError,
      "A data file that could not be read or written: the program's message (\"File not found\", \"Read beyond "
      "end of file\", ...), `filename` and the program's error `code` (None for a file refused for a damaged "
      "field).");
  // OSError would print "[Errno None] message: 'path'"; the message alone is
  // what the program says.
  exceptions->file.attr("__str__") = py::cpp_function(
      [](const py::handle& self) { return py::str(self.attr("strerror")); }, py::is_method(exceptions->file));

  py::register_exception_translator([](std::exception_ptr p) {
    try {
      std::rethrow_exception(p);
    } catch (const cli::InputError& e) {
      // A floating-point fault the tool names after the input that caused it
      // (a width of 0 dividing by zero) is still a fault of the calculation.
      set_error(e.usage() ? exceptions->input : exceptions->calculation, e.what(), "field",
                e.field().empty() ? py::object(py::none()) : py::object(py::str(argument_name(e.field()))));
    } catch (const ConvertError& e) {
      set_error(exceptions->input, e.what(), "field");
    } catch (const FloatError& e) {
      set_error(exceptions->calculation, e.what());
    } catch (const InOutError& e) {
      set_file_error(e.code(), e.what(), std::nullopt);
    } catch (const RunError& e) {
      set_error(exceptions->error, e.what());
    }
  });
}

}  // namespace morvid::python
