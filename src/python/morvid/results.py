# SPDX-License-Identifier: GPL-3.0-or-later
"""Results as scripts read them: fields as attributes, tables as rows and
columns, and to_dict() giving exactly the document that the same
morvid-cli command prints with --format json."""

import math


def _copy(value):
    """A copy of a document: its dicts and lists new, its numbers and texts
    (which cannot change) shared.  Several times quicker than copy.deepcopy,
    which a curve of ninety rows makes felt."""
    if isinstance(value, dict):
        return {k: _copy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [_copy(v) for v in value]
    return value


def _wrap(value):
    if isinstance(value, dict):
        return Result(value)
    if isinstance(value, list) and all(isinstance(v, dict) for v in value):
        return Table(value)
    return value


class Result:
    """One result: its fields as attributes (``r.copper``) or items
    (``r["copper"]``), in the order morvid-cli prints them.  A field that the
    calculation leaves empty is None."""

    __slots__ = ("_made", "_make")

    def __init__(self, data):
        self._made = data
        self._make = None

    @classmethod
    def _later(cls, make):
        """A result whose fields `make()` gives when they are first read."""
        result = cls(None)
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
            return _wrap(self._data[name])
        except KeyError:
            raise AttributeError(f"the result has no field {name!r}; it has {', '.join(self._data)}") from None

    def __getitem__(self, key):
        return _wrap(self._data[key])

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
        return [(k, _wrap(v)) for k, v in self._data.items()]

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

    __slots__ = ("_rows",)

    def __init__(self, rows):
        self._rows = rows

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
            return Table(self._rows[index])
        return Result(self._rows[index])

    def __iter__(self):
        return (Result(r) for r in self._rows)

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
