# SPDX-License-Identifier: GPL-3.0-or-later
"""Heatsink data files (morvid-cli heatsink)."""

from ._commands import record_of
from ._core import Heatsink
from .results import Result

Heatsink.__module__ = __name__

__all__ = ["Heatsink", "read", "show"]


def read(path):
    """The heatsink record of a .hs file; FileError with the program's message when it cannot be read."""
    return Heatsink.read(path)


def show(file):
    """Every field of a heatsink data file (a path or a Heatsink), as ``morvid-cli heatsink show FILE``."""
    return Result(record_of(file, Heatsink).to_dict())
