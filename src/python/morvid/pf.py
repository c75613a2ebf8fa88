# SPDX-License-Identifier: GPL-3.0-or-later
"""Power factor correction of one motor or a whole supply (morvid-cli pf)."""

from ._commands import calculator_functions

_functions = calculator_functions("pf", __name__)
globals().update(_functions)
__all__ = list(_functions)
