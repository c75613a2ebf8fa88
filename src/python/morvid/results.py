# SPDX-License-Identifier: GPL-3.0-or-later
"""Results as scripts read them: fields as attributes, tables as rows and
columns, and to_dict() giving exactly the document that the same
morvid-cli command prints with --format json."""

import html
import math
import re

_HEADINGS = None


def _all_headings():
    global _HEADINGS
    if _HEADINGS is None:
        from . import _core

        _HEADINGS = _core.column_headings()
    return _HEADINGS


def headings_of(*tables):
    """The column headings of a command's tables, by table: one table's
    headings as they are, several by name."""
    if len(tables) == 1:
        return _all_headings()[tables[0]]
    return {name: _all_headings()[name] for name in tables}


def _unit(heading):
    """The unit a heading names in its last parentheses ("Current (% FLC)"); "" for none."""
    found = re.search(r"\(([^()]*)\)\s*$", heading)
    return found.group(1) if found else ""


def _pandas():
    try:
        import pandas
    except ImportError as e:
        raise ImportError("to_dataframe needs pandas (Debian: python3-pandas)") from e
    return pandas


def _frame(rows, columns, headings):
    frame = _pandas().DataFrame(rows, columns=columns)
    frame.attrs["headings"] = {key: headings.get(key, key) for key in columns}
    frame.attrs["units"] = {key: _unit(headings.get(key, "")) for key in columns}
    return frame


def _cell_html(value):
    if value is None:
        return ""
    if isinstance(value, bool):
        return "yes" if value else "no"
    return html.escape(str(value))


def _table_html(columns, rows, headings):
    head = "".join(f"<th>{html.escape(headings.get(key, key))}</th>" for key in columns)
    body = "".join("<tr>" + "".join(f"<td>{_cell_html(row.get(key))}</td>" for key in columns) + "</tr>" for row in rows)
    return f"<table><thead><tr>{head}</tr></thead><tbody>{body}</tbody></table>"


def _copy(value):
    """A copy of a document: its dicts and lists new, its numbers and texts
    (which cannot change) shared.  Several times quicker than copy.deepcopy,
    which a curve of ninety rows makes felt."""
    if isinstance(value, dict):
        return {k: _copy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [_copy(v) for v in value]
    return value


def _wrap(value, headings=None):
    if isinstance(value, dict):
        return Result(value, headings=headings)
    if isinstance(value, list) and all(isinstance(v, dict) for v in value):
        return Table(value, headings=headings)
    return value


def _sub_headings(headings, name):
    """The headings of field `name` of a document of several tables."""
    if headings and isinstance(headings.get(name), dict):
        return headings[name]
    return None


class Result:
    """One result: its fields as attributes (``r.copper``) or items
    (``r["copper"]``), in the order morvid-cli prints them.  A field that the
    calculation leaves empty is None."""

    __slots__ = ("_made", "_make", "_headings", "_chart")

    def __init__(self, data, headings=None):
        self._made = data
        self._make = None
        self._headings = headings
        self._chart = None

    @classmethod
    def _later(cls, make, headings=None):
        """A result whose fields `make()` gives when they are first read."""
        result = cls(None, headings=headings)
        result._make = make
        return result

    @property
    def _data(self):
        if self._make is not None:
            self._made = self._make()
            self._make = None
        return self._made

    def __reduce__(self):
        return (Result, (self._data,))

    def __getattr__(self, name):
        # Private and special names are never fields (copy and pickle look
        # for them before the slots are set).
        if name.startswith("_"):
            raise AttributeError(name)
        try:
            return _wrap(self._data[name], _sub_headings(self._headings, name))
        except KeyError:
            raise AttributeError(f"the result has no field {name!r}; it has {', '.join(self._data)}") from None

    def __getitem__(self, key):
        return _wrap(self._data[key], _sub_headings(self._headings, key))

    def __contains__(self, key):
        return key in self._data

    def __iter__(self):
        return iter(self._data)

    def __len__(self):
        return len(self._data)

    def __eq__(self, other):
        return isinstance(other, Result) and self._data == other._data

    __hash__ = None

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self._data))

    def keys(self):
        return self._data.keys()

    def items(self):
        return [(k, _wrap(v, _sub_headings(self._headings, k))) for k, v in self._data.items()]

    def chart(self, width=800, height=600):
        """The result's chart, as its window draws it, `width` by `height`
        pixels: a Chart that shows itself in a notebook and has svg(), png(),
        pdf() and save(path).  Motor starts and operating points have one."""
        if self._chart is None:
            raise TypeError("this result has no chart: motor.start() and fan.operating_point() results have")
        from .pictures import Chart, size_text

        size = size_text(width, height)
        make = self._chart
        return Chart(lambda format: make(size, format), width, height)

    def _is_record(self):
        return all(not isinstance(v, (dict, list)) for v in self._data.values())

    def to_dataframe(self):
        """The result as a pandas DataFrame of one row, its fields the columns;
        ``attrs["units"]`` gives each column's unit and ``attrs["headings"]``
        its heading (pandas needed).  A result of several tables has none of
        its own: take one of its tables (``r.curve.to_dataframe()``)."""
        if not self._is_record():
            raise TypeError(f"the result holds tables ({', '.join(self._data)}): take one, as r.{next(iter(self._data))}")
        return _frame([self._data], list(self._data), self._headings or {})

    def _repr_html_(self):
        headings = self._headings or {}
        if self._is_record():
            rows = "".join(
                f"<tr><th>{html.escape(headings.get(k, k))}</th><td>{_cell_html(v)}</td></tr>" for k, v in self._data.items()
            )
            return f"<table>{rows}</table>"
        parts = []
        for name, value in self._data.items():
            inner = _wrap(value, _sub_headings(headings, name))
            shown = inner._repr_html_() if hasattr(inner, "_repr_html_") else _cell_html(inner)
            parts.append(f"<h4>{html.escape(name)}</h4>{shown}")
        return "".join(parts)

    def to_dict(self):
        """A copy of the result as plain dicts, lists and numbers: the same
        keys and values as the command's ``--format json`` output."""
        if self._make is not None:
            return self._make()  # a new document each time, so already a copy
        return _copy(self._data)

    def __repr__(self):
        return f"Result({self._data!r})"


class Table:
    """Rows of results of the same fields.  ``t[i]`` is a row, ``t.column("current")``
    or ``t.current`` the values of one field as a list, ``t.array("current")``
    the same as a numpy array (numpy needed; None becomes NaN)."""

    __slots__ = ("_rows", "_headings")

    def __init__(self, rows, headings=None):
        self._rows = rows
        self._headings = headings

    @property
    def columns(self):
        """The field names, in order (none for a table without rows)."""
        return list(self._rows[0]) if self._rows else []

    def column(self, key):
        """The values of field `key`, one per row, as a list."""
        if self._rows and key not in self._rows[0]:
            raise KeyError(f"the table has no field {key!r}; it has {', '.join(self._rows[0])}")
        return [row[key] for row in self._rows]

    def array(self, key):
        """The values of field `key` as a numpy array; an empty value is NaN."""
        try:
            import numpy
        except ImportError as e:
            raise ImportError("Table.array needs numpy (Debian: python3-numpy); column() gives a list") from e
        values = self.column(key)
        if all(v is None or isinstance(v, (int, float)) and not isinstance(v, bool) for v in values):
            return numpy.array([math.nan if v is None else v for v in values], dtype=float)
        return numpy.array(values)

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        try:
            return self.column(name)
        except KeyError as e:
            raise AttributeError(e.args[0]) from None

    def __getitem__(self, index):
        if isinstance(index, slice):
            return Table(self._rows[index], self._headings)
        return Result(self._rows[index], headings=self._headings)

    def __iter__(self):
        return (Result(r, headings=self._headings) for r in self._rows)

    def to_dataframe(self):
        """The table as a pandas DataFrame, its fields the columns in order;
        ``attrs["units"]`` gives each column's unit ("% FLC", "m3/h"; "" for
        none) and ``attrs["headings"]`` its heading (pandas needed)."""
        return _frame(self._rows, self.columns, self._headings or {})

    def _repr_html_(self):
        return _table_html(self.columns, self._rows, self._headings or {})

    def __len__(self):
        return len(self._rows)

    def __eq__(self, other):
        return isinstance(other, Table) and self._rows == other._rows

    __hash__ = None

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self.columns))

    def to_list(self):
        """A copy of the rows as plain dicts: the command's ``--format json`` array."""
        return _copy(self._rows)

    to_dict = to_list

    def __repr__(self):
        return f"Table({self._rows!r})"
