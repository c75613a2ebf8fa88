#pragma once

// The compiled part of the morvid Python package (morvid._core).  It holds
// no calculation of its own: the motor start is the motor-starting model's
// analysis, the other results the calculators of the shared layer (api/)
// that morvid-cli runs too; each reaches Python as the document the tool
// prints with --format json, from the same tables, as plain dicts and lists
// (the motor start only once a script reads it).  The package's Python side wraps them for
// attribute access.

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <vector>

#include "api/result_table.h"

namespace morvid::python {

// The exception classes, made once by the module and kept for the
// translator.
struct Exceptions {
  pybind11::object error;        // morvid.Error, the base of the three below
  pybind11::object input;        // morvid.InputError, also a ValueError
  pybind11::object calculation;  // morvid.CalculationError, also an ArithmeticError
  pybind11::object file;         // morvid.FileError, also an OSError
  // FileErrors that are also the OSError a script catches for the reason.
  pybind11::object no_such_file;  // FileNotFoundError
  pybind11::object permission;    // PermissionError
  pybind11::object directory;     // IsADirectoryError
  pybind11::object data;          // morvid.DataError: a record that gives no start
};

// Raises the FileError for a data file, of the OSError subclass its reason
// is (a file not found is a FileNotFoundError), with `filename` and the
// program's `code`.  A file refused for a damaged field has no code (nothing
// failed to read) and names the `field`.
[[noreturn]] void raise_file_error(std::optional<int> code, const std::string& message, const std::string& path,
                                   int system_errno = 0, const std::string& field = {});

// The tables as dicts and lists, exactly as morvid-cli's JSON writes them.
pybind11::object to_python(const std::vector<api::Table>& tables);

void bind_exceptions(pybind11::module_& m);
void bind_calculations(pybind11::module_& m);
void bind_records(pybind11::module_& m);
void bind_pictures(pybind11::module_& m);

}  // namespace morvid::python
