# SPDX-License-Identifier: GPL-3.0-or-later
"""Rating, dissipation and voltage drop of a rectangular aluminium or copper bar (morvid-cli busbar)."""

from ._commands import calculator_functions as _calculator_functions

_functions = _calculator_functions("busbar", __name__)
globals().update(_functions)
__all__ = list(_functions)
