# SPDX-License-Identifier: GPL-3.0-or-later
"""Each input's verdict is the one the window field and the morvid-cli
option give (tests/input_verdicts.csv): accepted, or refused as "Number out
of range" before any calculation, naming the argument."""

import csv
import pathlib

import pytest

import morvid

TABLE = pathlib.Path(__file__).resolve().parent.parent / "input_verdicts.csv"
ROWS = [row for row in csv.reader(line for line in TABLE.open() if not line.startswith("#"))][1:]


@pytest.mark.parametrize("name,value,verdict", ROWS, ids=[f"{r[0]}={r[1]}" for r in ROWS])
def test_the_arguments_give_the_shared_verdicts(name, value, verdict):
    group, argument = name.split(".")
    run = {
        "busbar": lambda **a: morvid.busbar.voltage_drop(**a),
        "cable": lambda **a: morvid.cable.voltage_drop(size="4 mm", **a),
    }[group]
    if verdict == "accepted":
        run(**{argument: float(value)})
        return
    with pytest.raises(morvid.InputError, match=f"^{argument}: Number out of range") as raised:
        run(**{argument: float(value)})
    assert raised.value.field == argument
