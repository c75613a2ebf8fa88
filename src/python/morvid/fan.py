# SPDX-License-Identifier: GPL-3.0-or-later
"""Cooling fan data files and the operating point of a fan on a heatsink (morvid-cli fan)."""

from . import _core, pictures
from ._commands import record_of
from ._core import Fan, Heatsink
from .results import Result, headings_of

Fan.__module__ = __name__

__all__ = ["Fan", "read", "show", "operating_point", "chart", "report"]


def read(path):
    """The fan record of a .fan file; FileError with the program's message when it cannot be read."""
    return Fan.read(path)


def show(file):
    """Every field of a fan data file (a path or a Fan), as ``morvid-cli fan show FILE``."""
    return Result(record_of(file, Fan).to_dict())


def operating_point(*, fan, heatsink):
    """Where the fan curve crosses the heatsink curve, as ``morvid-cli fan operating-point``.

    fan: a .fan path or a Fan record; heatsink: a .hs path or a Heatsink record.

    Both curves are straight lines between their points, as the cooling fan
    chart draws them.  Returns a Result with ``operating_point`` (points
    joined, number of crossings, the first crossing's flow in m3/h and
    pressure in Pa, and a sentence saying so; flow and pressure None when
    the curves do not cross) and ``crossings`` (each crossing with the
    points of the two segments it lies on).
    """
    fan_record, heatsink_record = record_of(fan, Fan), record_of(heatsink, Heatsink)
    result = Result(
        _core.operating_point(fan_record, heatsink_record), headings=headings_of("operating_point", "crossings")
    )
    result._chart = lambda size, format: _core.fan_chart(fan_record, heatsink_record, size, format)
    return result


def chart(*, fan, heatsink, output, format=None, size=pictures.default("size")):
    return pictures.write(
        output, lambda f: _core.fan_chart(record_of(fan, Fan), record_of(heatsink, Heatsink), size, f), format
    )


chart.__doc__ = f"""The cooling fan chart of a fan on a heatsink, as ``morvid-cli fan chart``.

    fan: a .fan path or a Fan record; heatsink: a .hs path or a Heatsink record.
{pictures.describe("output", "format", "size")}

    operating_point(...).chart(width, height) gives the same chart to show in a
    notebook.
    """


def report(
    *, fan, heatsink, output, format=None, orientation=pictures.default("orientation"), paper=pictures.default("paper")
):
    return pictures.write(
        output,
        lambda f: _core.fan_report(record_of(fan, Fan), record_of(heatsink, Heatsink), f, paper, orientation),
        format,
    )


report.__doc__ = f"""The printed report of a fan on a heatsink, as ``morvid-cli fan report``.

    fan: a .fan path or a Fan record; heatsink: a .hs path or a Heatsink record.
{pictures.describe("output", "format", "orientation", "paper")}
    """
