# SPDX-License-Identifier: GPL-3.0-or-later
"""The busbar, cable and power factor commands as functions.  They are made
from the calculators' own description (the same one morvid-cli builds its
options from), so names, defaults and limits cannot drift apart."""

import numbers
import os

from . import _core
from .results import Result, headings_of


def argument_text(name, value):
    """An argument as the text morvid-cli would be given: a float as its
    shortest exact decimal, so a script and a shell give the same inputs."""
    if isinstance(value, bool):
        raise TypeError(f"{name}: a number or a text is needed, not {value!r}")
    if isinstance(value, str):
        return value
    if isinstance(value, numbers.Integral):
        return str(int(value))
    if isinstance(value, numbers.Real):
        number = float(value)
        # A whole number is written as one, so 30.0 is the choice "30" of a
        # cable's ambient as 30 is.
        if number.is_integer() and abs(number) < 1e15:
            return str(int(number))
        return repr(number)
    raise TypeError(f"{name}: a number or a text is needed, not {type(value).__name__}")


def _python_name(name):
    return name.replace("-", "_")


def _default_literal(param):
    """The default as the signature shows it: a number where the text is
    one (12, 0.95, "45" of the cable's ambient choices as 45), else the text."""
    text = param["default"]
    try:
        as_int = int(text)
        if str(as_int) == text:
            return repr(as_int)
    except ValueError:
        pass
    if not param["choices"]:
        try:
            as_float = float(text)
            if repr(as_float) == text:
                return repr(as_float)
        except ValueError:
            pass
    return repr(text)


def _docstring(calc):
    lines = [calc["summary"] + ".", "", f"As ``morvid-cli {calc['group']} {calc['name']}``.", "", "Arguments:"]
    for p in calc["params"]:
        unit = f" [{p['unit']}]" if p["unit"] else ""
        needed = "; needed" if not p["default"] else f"; default {p['default']}"
        lines.append(f"    {_python_name(p['name'])}: {p['help']}{unit} (limits: {p['limits']}{needed})")
    lines += ["", "Returns a Result with the fields:"]
    for key, heading in calc["columns"]:
        lines.append(f"    {key}: {heading}")
    lines += [
        "",
        "Raises InputError (a ValueError) for an input it cannot use and",
        "CalculationError (an ArithmeticError) for a floating-point fault.",
    ]
    return "\n".join(lines)


_HEADINGS = {}  # a calculator's column headings, by index


def _run(index, names, values):
    texts = [argument_text(n, v) for n, v in zip(names, values)]
    if index not in _HEADINGS:
        calc = _core.calculators()[index]
        _HEADINGS[index] = headings_of(f"{calc['group']} {calc['name']}")
    return Result(_core.calculate(index, texts), headings=_HEADINGS[index])


def calculator_functions(group, module):
    """The functions of one command group, by Python name."""
    functions = {}
    for index, calc in enumerate(_core.calculators()):
        if calc["group"] != group:
            continue
        name = _python_name(calc["name"])
        params = [_python_name(p["name"]) for p in calc["params"]]
        # Keyword-only, so a needed input (no default) may follow defaults.
        signature = ", ".join(
            p if not spec["default"] else f"{p}={_default_literal(spec)}" for p, spec in zip(params, calc["params"])
        )
        source = f"def {name}(*, {signature}):\n    return _run({index}, {params!r}, ({', '.join(params)},))\n"
        namespace = {"_run": _run}
        exec(source, namespace)  # noqa: S102 - the source is made from the calculators' own table
        function = namespace[name]
        function.__doc__ = _docstring(calc)
        function.__module__ = module
        function.__qualname__ = name
        functions[name] = function
    return functions


def record_of(value, kind):
    """A record argument: a record object as it is, else a path read into one."""
    if isinstance(value, kind):
        return value
    return kind.read(value)


def path_of(value, kind):
    """The path a record argument names, "" for a record object."""
    if isinstance(value, kind):
        return ""
    return os.fspath(value)


def show(record):
    return Result(record.to_dict())


