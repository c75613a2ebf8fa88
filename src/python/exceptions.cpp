/*
 * Gives the morvid package its exception classes and turns the program's C++ exceptions into them.
 * bind_exceptions builds the class tree under Error and stores each class in the module-wide
 * exceptions table. Each class also takes a second base from Python's built-in exceptions, so a
 * script can catch either. It then registers a translator that pybind11 runs when a C++ exception
 * leaves a binding. The translator and raise_file_error both pick a class, build an instance with
 * the program's message and attributes such as field, filename and code, and set it as the current
 * Python error; both read the table, so bind_exceptions must run first.
 */
#include <Python.h>

#include <cerrno>
#include <optional>

#include "api/calculators.h"
#include "core/common/errors.h"
#include "core/motorstart/start_faults.h"
#include "python/bindings.h"

namespace py = pybind11;

namespace morvid::python {

namespace {

// Made once when the module is imported and never freed: the translator may
// run until the interpreter ends.
Exceptions* exceptions = nullptr;

// Builds a class with base and, when given, second_base as its bases, and sets it on the module
// under its short name. PyErr_NewExceptionWithDoc returns a new reference, which reinterpret_steal
// takes over. A failed creation returns null with a Python error set, and error_already_set
// carries that error out.
py::object exception_class(py::module_& m, const char* name, PyObject* base, PyObject* second_base, const char* doc) {
  py::tuple bases = second_base != nullptr ? py::make_tuple(py::handle(base), py::handle(second_base))
                                           : py::make_tuple(py::handle(base));
  // The class needs a dotted name: "Error" becomes "morvid.Error", and the part before the dot
  // becomes the class's __module__.
  const std::string qualified = std::string("morvid.") + name;
  py::object cls =
      py::reinterpret_steal<py::object>(PyErr_NewExceptionWithDoc(qualified.c_str(), doc, bases.ptr(), nullptr));
  if (!cls) throw py::error_already_set();
  m.attr(name) = cls;
  return cls;
}

void set_error(const py::object& cls, const std::string& message, const char* attribute = nullptr,
               const py::object& value = py::none()) {
  // The instance is built first so an attribute can be set on it before it is raised.
  // PyErr_SetObject only sets the error; the caller must then return or throw with it set.
  py::object instance = cls(message);
  if (attribute != nullptr) instance.attr(attribute) = value;
  PyErr_SetObject(cls.ptr(), instance.ptr());
}

// The command-line tool names an input as its option; scripts name it as a
// keyword argument.
std::string argument_name(std::string field) {
  // For example, "motor-path" becomes "motor_path".
  for (char& c : field)
    if (c == '-') c = '_';
  return field;
}

const py::object& file_class(std::optional<int> code, int system_errno) {
  // The checks run in order, and errno is checked before the program's code. An empty code never
  // equals a value, so with no code only errno decides. ENOENT, or kFileNotFound with errno 0,
  // both give NoSuchFileError; anything unmatched is a plain FileError.
  if (system_errno == EISDIR) return exceptions->directory;
  if (system_errno == ENOENT || system_errno == ENOTDIR || code == InOutError::kFileNotFound)
    return exceptions->no_such_file;
  if (system_errno == EACCES || system_errno == EPERM || code == InOutError::kAccessDenied)
    return exceptions->permission;
  return exceptions->file;
}

// The program's codes are not errno values (100 is "Read beyond end of
// file"): errno is the system's when the failure came from it, else None,
// and the code has an attribute of its own.
void set_file_error(std::optional<int> code, const std::string& message, const std::optional<std::string>& path,
                    int system_errno, const std::string& field) {
  const py::object& cls = file_class(code, system_errno);
  // An errno of 0 means the system reported no failure, so errno shows as None.
  const py::object number = system_errno != 0 ? py::object(py::int_(system_errno)) : py::object(py::none());
  // OSError's arguments (errno, strerror[, filename]) fill those attributes. Without a path,
  // filename stays None, and the __str__ below then prints only the message.
  py::object instance = path ? cls(number, message, *path) : cls(number, message);
  instance.attr("code") = code ? py::object(py::int_(*code)) : py::object(py::none());
  // An empty field shows as None.
  instance.attr("field") = field.empty() ? py::object(py::none()) : py::object(py::str(field));
  PyErr_SetObject(cls.ptr(), instance.ptr());
}

}  // namespace

void raise_file_error(std::optional<int> code, const std::string& message, const std::string& path, int system_errno,
                      const std::string& field) {
  // The error is set first and then error_already_set is thrown, so pybind11 hands that
  // already-set Python error to the script as it is.
  set_file_error(code, message, path, system_errno, field);
  throw py::error_already_set();
}

void bind_exceptions(py::module_& m) {
  // Each class below is stored as soon as it is made, because the later classes use the stored
  // Error and FileError as their first base.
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
  // OSError would print "[Errno None] message: 'path'"; the program says
  // "path: message", as morvid-cli does.
  exceptions->file.attr("__str__") = py::cpp_function(
      [](const py::handle& self) {
        // For example, filename "m.mot" and strerror "File not found" give "m.mot: File not
        // found". FileError comes before OSError in the subclasses' method order, so this __str__
        // serves them too.
        const py::object filename = self.attr("filename");
        if (filename.is_none()) return py::str(self.attr("strerror"));
        return py::str(py::str(filename).cast<std::string>() + ": " +
                       py::str(self.attr("strerror")).cast<std::string>());
      },
      py::is_method(exceptions->file));
  exceptions->no_such_file = exception_class(m, "NoSuchFileError", exceptions->file.ptr(), PyExc_FileNotFoundError,
                                             "A data file that is not there: a FileError and a FileNotFoundError.");
  exceptions->permission = exception_class(m, "FilePermissionError", exceptions->file.ptr(), PyExc_PermissionError,
                                           "A data file the user may not read or write: a FileError and a "
                                           "PermissionError.");
  exceptions->directory = exception_class(m, "DirectoryError", exceptions->file.ptr(), PyExc_IsADirectoryError,
                                          "A folder where a data file was expected: a FileError and an "
                                          "IsADirectoryError.");
  exceptions->data = exception_class(
      m, "DataError", exceptions->error.ptr(), PyExc_ValueError,
      "Motor or load data that read well but give no start (a line frequency of 0, a value beyond 1E+9, ...): "
      "the message names the file and the field, as morvid-cli does; `filename` (None for a record the script "
      "built) and `field` say them.");

  // Rethrowing the exception lets each catch pick it by type. An exception none of them catches
  // leaves the lambda, and pybind11 then tries its other translators. Each branch sets the Python
  // error and returns normally, which tells pybind11 the exception was handled.
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      std::rethrow_exception(p);
    } catch (const api::InputError& e) {
      // A floating-point fault the tool names after the input that caused it
      // (a width of 0 dividing by zero) is still a fault of the calculation.
      // The message names the argument as the tool names the option.
      const std::string name = argument_name(e.field());
      // usage() chooses the class. With field "width" and a division by zero that is not a usage
      // fault, the result is a CalculationError with message "width: …" and field "width".
      set_error(e.usage() ? exceptions->input : exceptions->calculation,
                name.empty() ? std::string(e.what()) : name + ": " + e.what(), "field",
                name.empty() ? py::object(py::none()) : py::object(py::str(name)));
    } catch (const StartFaultError& e) {
      py::object instance = exceptions->data(e.what());
      // An empty path means the record was built by a script, so filename is None.
      instance.attr("filename") = e.path().empty() ? py::object(py::none()) : py::object(py::str(e.path()));
      instance.attr("field") = py::str(e.fault().field);
      PyErr_SetObject(exceptions->data.ptr(), instance.ptr());
    } catch (const ConvertError& e) {
      // The field attribute is set to None here, through set_error's default value.
      set_error(exceptions->input, e.what(), "field");
    } catch (const FloatError& e) {
      set_error(exceptions->calculation, e.what());
    } catch (const InOutError& e) {
      // No path is known here, so filename is None; the empty field also becomes None.
      set_file_error(e.code(), e.what(), std::nullopt, e.system_errno(), {});
    } catch (const RunError& e) {
      // Any RunError that reaches this point becomes the base Error.
      set_error(exceptions->error, e.what());
    }
  });
}

}  // namespace morvid::python
