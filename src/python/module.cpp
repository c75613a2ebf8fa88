/*
 * Builds the _core extension module: its docstring and version, then its exceptions, records,
 * calculations and pictures.
 */
#include "python/bindings.h"

PYBIND11_MODULE(_core, m) {
  m.doc() = "The compiled calculations of the morvid package; use the package, not this module.";
  m.attr("__version__") = MORVID_VERSION;
  morvid::python::bind_exceptions(m);
  morvid::python::bind_records(m);
  morvid::python::bind_calculations(m);
  morvid::python::bind_pictures(m);
}
