# SPDX-License-Identifier: GPL-3.0-or-later
"""Morvid Calculations for scripts and notebooks: the calculators of the
program with the same numbers as its windows and morvid-cli.

Every morvid-cli command is a function of the same name in a module of its
group, its options keyword arguments::

    morvid.busbar.rating(width=100, thickness=10)
    morvid.motor.start(motor="pump.mot", load="pump.lod", starter="soft:300")
    morvid.convert(10, "ft lbs", "Nm")

and every result's to_dict() is the command's ``--format json`` output.
Motor, load, fan and heatsink data files are read and written as records
(morvid.motor.Motor.read(path), record.write(path)), unchanged byte for byte.

Errors are raised with the program's messages: FileError (an OSError, with
`filename`; NoSuchFileError is also a FileNotFoundError, FilePermissionError
a PermissionError, DirectoryError an IsADirectoryError) for a data file,
InputError (a ValueError, naming the argument) for an input that cannot be
used, DataError (a ValueError, with `filename` and `field`) for motor or load
data that give no start, CalculationError (an ArithmeticError) for a
floating-point fault; all are morvid.Error.
"""

from . import _core
from ._commands import argument_text as _argument_text
from ._core import (
    CalculationError,
    DataError,
    DirectoryError,
    Error,
    FileError,
    FilePermissionError,
    InputError,
    NoSuchFileError,
    __version__,
)
from .results import Result, Table

from . import busbar, cable, fan, heatsink, load, motor, pf  # noqa: E402  (they import the above)

__all__ = [
    "busbar",
    "cable",
    "pf",
    "convert",
    "units",
    "motor",
    "load",
    "fan",
    "heatsink",
    "Result",
    "Table",
    "Error",
    "InputError",
    "CalculationError",
    "FileError",
    "NoSuchFileError",
    "FilePermissionError",
    "DirectoryError",
    "DataError",
    "__version__",
]


def units():
    """Every unit of the seven converters with its short names, as ``morvid-cli convert --list``."""
    return Table(_core.units())


def convert(value=None, from_unit=None, to_unit=None, *, list=False):  # noqa: A002 - the command's option
    """Converts `value` between two units of length, area, volume, mass,
    torque, pressure or flow, as ``morvid-cli convert VALUE FROM TO``.

    Units are named as the converter windows name them or by a short name
    ("ft lbs", "Nm", "cfm", "m3/h"), without regard to case; units() lists
    them (as does ``convert(list=True)``).  Returns a Result with converter,
    value, from, result and to.  Raises InputError for an unknown unit or
    units of two converters, CalculationError when the value does not fit.
    """
    if list:
        return units()
    if value is None or from_unit is None or to_unit is None:
        raise InputError("VALUE, FROM and TO are needed (or list=True)")
    return Result(_core.convert(_argument_text("value", value), from_unit, to_unit))
