# SPDX-License-Identifier: GPL-3.0-or-later
"""Power factor correction of one motor or a whole supply (morvid-cli pf)."""

import inspect
import os
import warnings

from . import _core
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
__all__ = list(_functions)
