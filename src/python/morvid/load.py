# SPDX-License-Identifier: GPL-3.0-or-later
"""Load data files (morvid-cli load)."""

from ._commands import record_of
from ._core import Load
from .results import Result

Load.__module__ = __name__

__all__ = ["Load", "read", "show"]


def read(path):
    """The load record of a .lod file; FileError with the program's message when it cannot be read."""
    return Load.read(path)


def show(file):
    """Every field of a load data file (a path or a Load), as ``morvid-cli load show FILE``."""
    return Result(record_of(file, Load).to_dict())
