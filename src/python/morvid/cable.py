# SPDX-License-Identifier: GPL-3.0-or-later
"""PVC cable ratings and copper cable voltage drops from the built-in tables (morvid-cli cable)."""

from ._commands import calculator_functions as _calculator_functions

_functions = _calculator_functions("cable", __name__)
globals().update(_functions)
__all__ = list(_functions)
