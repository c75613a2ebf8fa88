# SPDX-License-Identifier: GPL-3.0-or-later
"""Charts and reports as pictures: the same drawings morvid-cli writes with
``motor chart``, ``motor report``, ``fan chart``, ``fan report`` and
``pf bulk report``, painted without Qt."""

import numbers
import os

from . import _core

#: The inputs of the charts and reports, as morvid-cli describes its options.
INPUTS = _core.picture_inputs()


def default(name):
    """The default of a picture input, as morvid-cli's option has it."""
    return INPUTS[name]["default"]


def describe(*names):
    """The lines of a docstring naming picture inputs with their help."""
    lines = []
    for name in names:
        spec = INPUTS[name]
        unit = f" [{spec['unit']}]" if spec["unit"] else ""
        given = f"; default {spec['default']}" if spec["default"] else ""
        lines.append(f"    {name}: {spec['help']}{unit} (limits: {spec['limits']}{given})")
    return "\n".join(lines)


def size_text(width, height):
    """WIDTHxHEIGHT of whole numbers, as morvid-cli's --size."""
    for name, value in (("width", width), ("height", height)):
        if isinstance(value, bool) or not isinstance(value, numbers.Integral):
            raise TypeError(f"{name}: a whole number of pixels is needed, not {value!r}")
    return f"{int(width)}x{int(height)}"


def write(output, make, format=None):
    """Writes make(format) to the file `output`, the format named or from its extension."""
    path = os.fspath(output)
    _core.save_picture(path, make(_core.picture_format(format or "", path)))


class Chart:
    """A chart as a picture.  In a notebook it shows itself (as SVG, or PNG
    where SVG is not shown); ``svg()``, ``png()`` and ``pdf()`` give its
    file's content and ``save(path)`` writes it, the format from the path's
    extension (.svg, .png or .pdf) unless `format` names it."""

    __slots__ = ("_make", "width", "height")

    def __init__(self, make, width, height):
        self._make = make  # format -> bytes
        self.width = width
        self.height = height

    def svg(self):
        """The chart as SVG text."""
        return self._make("svg").decode("utf-8")

    def png(self):
        """The chart as PNG bytes, a pixel for each of its width and height."""
        return self._make("png")

    def pdf(self):
        """The chart as the bytes of a one-page PDF."""
        return self._make("pdf")

    def save(self, path, format=None):
        """Writes the chart to `path` whole or not at all; FileError when it cannot."""
        write(path, self._make, format)

    def _repr_svg_(self):
        return self.svg()

    def _repr_png_(self):
        return self.png()

    def __repr__(self):
        return f"<morvid chart {self.width}x{self.height}>"
