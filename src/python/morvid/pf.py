# SPDX-License-Identifier: GPL-3.0-or-later
"""Power factor correction of one motor or a whole supply (morvid-cli pf)."""

import inspect
import os
import warnings

from . import _core, pictures
from ._commands import argument_text as _argument_text
from ._commands import calculator_functions as _calculator_functions

_functions = _calculator_functions("pf", __name__)
_bulk = _functions.pop("bulk")


def bulk(*, from_settings=False, **inputs):
    # The inputs not given are the remembered ones with from_settings, as
    # with morvid-cli's --from-settings: a value given always wins.
    if from_settings is not False and from_settings is not None:
        path = "" if from_settings is True else os.fspath(from_settings)
        remembered, problems = _core.remembered_bulk_inputs(path)
        for problem in problems:
            warnings.warn(problem, stacklevel=2)
        inputs = {**{name.replace("-", "_"): text for name, text in remembered.items()}, **inputs}
    return _bulk(**inputs)


bulk.__doc__ = _bulk.__doc__.replace(
    "\nReturns a Result",
    """    from_settings: True to take the inputs not given from the remembered
        inputs of the program's settings file (morvid-cli pf bulk
        --from-settings), or the path of a settings file to take them from
        (--from-settings --settings FILE); values there that are not numbers
        keep their defaults, with a warning

Returns a Result""",
    1,
)
bulk.__signature__ = inspect.signature(_bulk).replace(
    parameters=[
        *inspect.signature(_bulk).parameters.values(),
        inspect.Parameter("from_settings", inspect.Parameter.KEYWORD_ONLY, default=False),
    ]
)
bulk.__module__ = __name__
_functions["bulk"] = bulk

globals().update(_functions)
__all__ = [*_functions, "bulk_report"]

_BULK = next(i for i, c in enumerate(_core.calculators()) if c["group"] == "pf" and c["name"] == "bulk")
_BULK_INPUTS = {p["name"].replace("-", "_"): p for p in _core.calculators()[_BULK]["params"]}


def bulk_report(
    *, output, format=None, orientation=pictures.default("orientation"), paper=pictures.default("paper"), **inputs
):
    unknown = sorted(set(inputs) - set(_BULK_INPUTS))
    if unknown:
        raise TypeError(f"bulk_report() has no argument {unknown[0]!r}; its inputs are those of bulk()")
    texts = [
        _argument_text(name, inputs[name]) if name in inputs else spec["default"] for name, spec in _BULK_INPUTS.items()
    ]
    return pictures.write(output, lambda f: _core.bulk_report(texts, f, paper, orientation), format)


bulk_report.__doc__ = f"""The printed report of a bulk correction, as ``morvid-cli pf bulk report``.

    The inputs are bulk()'s, as keyword arguments with its defaults
    ({", ".join(_BULK_INPUTS)}), and:
{pictures.describe("output", "format", "orientation", "paper")}

    Raises InputError for an input it cannot use, CalculationError for a
    floating-point fault, FileError for a file it cannot write.
    """
