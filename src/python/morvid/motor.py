# SPDX-License-Identifier: GPL-3.0-or-later
"""Motor data files and motor starting (morvid-cli motor)."""

from . import _core, pictures
from ._commands import path_of, record_of
from ._core import Load, Motor
from .results import Result, headings_of

Motor.__module__ = __name__

__all__ = ["Motor", "read", "show", "start", "chart", "report", "STARTERS"]

#: Every starter start() takes: direct on line, star/delta, soft starters
#: limiting the current to 200 .. 600 % of full-load current, and
#: autotransformers tapped at 50, 65 or 80 % of line voltage.
STARTERS = ("dol", "star-delta", *(f"soft:{limit}" for limit in range(200, 601, 50)), "auto:50", "auto:65", "auto:80")


def read(path):
    """The motor record of a .mot file; FileError with the program's message when it cannot be read."""
    return Motor.read(path)


def show(file):
    """Every field of a motor data file (a path or a Motor), as ``morvid-cli motor show FILE``."""
    return Result(record_of(file, Motor).to_dict())


def start(*, motor, load, starter="star-delta"):
    """The start of a motor against its load, as ``morvid-cli motor start``.

    motor: the motor, a .mot path or a Motor record
    load: the load, a .lod path or a Load record
    starter: one of STARTERS: "dol", "star-delta", "soft:200" .. "soft:600"
        (current limit in % of full-load current, steps of 50), "auto:50",
        "auto:65" or "auto:80" (autotransformer tap in % of line voltage;
        "auto:66" is the 65 % tap too, as the window's menu names it)

    Returns a Result with:
        motor: full_load_torque (N m), full_load_current (A), line_frequency
            (Hz), the starter and its state at 90 % speed (starter_end)
        start_table: the ten data speeds: speed (%), current (% FLC),
            motor_torque and load_torque (% FLT), least_current (% FLC) and
            least_voltage (% V)
        curve: every percent of speed from 1 to 90 for the starter: speed,
            current, motor_torque, load_torque (lists, or numpy arrays with
            ``r.curve.array("current")``)
        verdicts: soft starter, star/delta and autotransformer, each with its
            verdict text, whether it is suitable, and the figure the text
            names: current_limit of the soft starter (% FLC, in full) and tap
            of the autotransformer (% of line voltage); None for star/delta
            and for a starter that does not suit

    Raises FileError for a file that cannot be read (NoSuchFileError, a
    FileNotFoundError, for one that is not there), DataError naming the
    file and field for data that give no start (a line frequency of 0, a
    value beyond 1E+9, ...), InputError for an unknown starter,
    CalculationError for a floating-point fault.
    """
    motor_record, load_record = record_of(motor, Motor), record_of(load, Load)
    paths = path_of(motor, Motor), path_of(load, Load)
    result = Result._later(
        _core.motor_start(motor_record, load_record, starter, *paths).document,
        headings=headings_of("motor", "start_table", "curve", "verdicts"),
    )
    result._chart = lambda size, format: _core.motor_chart(motor_record, load_record, starter, size, format, *paths)
    return result


def chart(*, motor, load, starter="star-delta", output, format=None, size=pictures.default("size")):
    return pictures.write(
        output,
        lambda f: _core.motor_chart(
            record_of(motor, Motor), record_of(load, Load), starter, size, f, path_of(motor, Motor), path_of(load, Load)
        ),
        format,
    )


chart.__doc__ = f"""The starting chart of a motor against its load, as ``morvid-cli motor chart``.

    motor, load, starter: as start()
{pictures.describe("output", "format", "size")}

    start(...).chart(width, height) gives the same chart to show in a notebook.
    Raises as start(), InputError for an output, format or size it cannot use,
    FileError for a file it cannot write.
    """


def report(
    *,
    motor,
    load,
    starter="star-delta",
    output,
    format=None,
    orientation=pictures.default("orientation"),
    paper=pictures.default("paper"),
):
    return pictures.write(
        output,
        lambda f: _core.motor_report(
            record_of(motor, Motor),
            record_of(load, Load),
            starter,
            f,
            paper,
            orientation,
            path_of(motor, Motor),
            path_of(load, Load),
        ),
        format,
    )


report.__doc__ = f"""The printed report of a motor start, as ``morvid-cli motor report``.

    motor, load, starter: as start()
{pictures.describe("output", "format", "orientation", "paper")}

    Raises as start(), InputError for an input it cannot use, FileError for a
    file it cannot write.
    """
