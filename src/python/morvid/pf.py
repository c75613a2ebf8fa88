# SPDX-License-Identifier: GPL-3.0-or-later
"""Power factor correction of one motor or a whole supply (morvid-cli pf)."""

from . import _core, pictures
from ._commands import argument_text, calculator_functions

_functions = calculator_functions("pf", __name__)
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
        argument_text(name, inputs[name]) if name in inputs else spec["default"] for name, spec in _BULK_INPUTS.items()
    ]
    return pictures.write(output, lambda f: _core.bulk_report(texts, f, paper, orientation), format)


bulk_report.__doc__ = f"""The printed report of a bulk correction, as ``morvid-cli pf bulk report``.

    The inputs are bulk()'s, as keyword arguments with its defaults
    ({", ".join(_BULK_INPUTS)}), and:
{pictures.describe("output", "format", "orientation", "paper")}

    Raises InputError for an input it cannot use, CalculationError for a
    floating-point fault, FileError for a file it cannot write.
    """
