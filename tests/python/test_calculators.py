# SPDX-License-Identifier: GPL-3.0-or-later
"""The busbar, cable and power factor functions and the converters give
exactly what morvid-cli prints with --format json for the same inputs."""

import copy
import inspect
import pickle

import pytest
from conftest import cli_json

import morvid

# (group, command, keyword arguments); the command line gets the same
# arguments as --option value.
CASES = [
    ("busbar", "rating", {}),
    ("busbar", "rating", {"width": 100, "thickness": 10, "ambient": 45}),
    ("busbar", "rating", {"width": 4, "thickness": 0.25, "ambient": 100, "units": "imperial", "temperature": "F"}),
    ("busbar", "rating", {"width": 30.1, "thickness": 3.3, "ambient": 12}),
    ("busbar", "dissipation", {"width": 12, "thickness": 3, "length": 1, "current": 150}),
    ("busbar", "dissipation", {"width": 0.5, "thickness": 0.125, "length": 3.3, "current": 400, "units": "imperial"}),
    ("busbar", "voltage-drop", {"length": 100, "current": 80, "circuit": "three-phase"}),
    ("busbar", "voltage-drop", {"width": 50, "thickness": 6, "length": 0.1, "current": 1e3, "circuit": "single-phase"}),
    ("cable", "rating", {"size": "16 mm", "ambient": 30, "installation": "enclosed"}),
    ("cable", "rating", {"size": "4/0 AWG"}),
    ("cable", "voltage-drop", {"size": "4 mm", "length": 26, "current": 10, "circuit": "single-phase"}),
    ("cable", "voltage-drop", {"size": "95 mm", "length": 0.7, "current": 212.5, "circuit": "three-phase"}),
    ("pf", "motor", {"method": "magnetising", "magnetising_current": 12.5, "voltage": 415}),
    ("pf", "motor", {"method": "half-load", "rating": 22, "efficiency": 91.5, "power_factor": 0.71}),
    ("pf", "motor", {"method": "table", "rating": 30, "poles": 4}),
    ("pf", "motor", {"method": "table", "rating": 5000, "poles": 12}),
    ("pf", "bulk", {}),
    ("pf", "bulk", {"voltage": 400, "current": 100, "existing_pf": 0.5, "target_pf": 0.95}),
    ("pf", "bulk", {"voltage": 400, "current": 100, "existing_pf": 0.7, "target_pf": 0.9, "capacitor": 30}),
    ("pf", "bulk", {"existing_pf": 0.8, "target_pf": 0.85, "capacitor": 500, "annual_cost": 0.1}),
]


def option_args(kwargs):
    args = []
    for name, value in kwargs.items():
        args += ["--" + name.replace("_", "-"), morvid._argument_text(name, value)]
    return args


@pytest.mark.parametrize("group,command,kwargs", CASES, ids=lambda c: str(c) if isinstance(c, str) else None)
def test_result_is_the_commands_json(group, command, kwargs):
    function = getattr(getattr(morvid, group), command.replace("-", "_"))
    result = function(**kwargs)
    expected = cli_json(group, command, *option_args(kwargs))
    assert result.to_dict() == expected
    # Same numbers to the last bit, and the same types (an integer stays one).
    for key, value in expected.items():
        assert type(getattr(result, key)) is type(value), key


def test_defaults_and_names_are_the_options():
    signature = inspect.signature(morvid.busbar.dissipation)
    assert {p: signature.parameters[p].default for p in ("width", "thickness", "length", "current")} == {
        "width": 12,
        "thickness": 3,
        "length": 1,
        "current": 80,
    }
    assert all(p.kind is inspect.Parameter.KEYWORD_ONLY for p in signature.parameters.values())
    # A needed input has no default.
    assert inspect.signature(morvid.cable.rating).parameters["size"].default is inspect.Parameter.empty
    assert "existing_pf" in inspect.signature(morvid.pf.bulk).parameters
    assert "[mm, or inches]" in morvid.busbar.rating.__doc__
    assert "copper: Copper (A)" in morvid.busbar.rating.__doc__


def test_fields_read_as_attributes_and_items():
    r = morvid.busbar.rating(width=100, thickness=10)
    assert r.copper == r["copper"] == r.to_dict()["copper"]
    assert list(r) == ["ambient_used", "aluminium", "copper", "units", "temperature"]
    with pytest.raises(AttributeError, match="no field 'silver'"):
        r.silver
    # to_dict() gives a copy: changing it changes no result.
    r.to_dict()["copper"] = 0
    assert r.copper != 0
    assert copy.deepcopy(r) == r and pickle.loads(pickle.dumps(r)) == r


@pytest.mark.parametrize(
    "value,from_unit,to_unit",
    [
        (10, "ft lbs", "Nm"),
        (1, "Cubic Metre/Hr", "cfm"),
        ("2.54", "cm3", "in3"),
        (0.1, "mm", "in"),
        (-40, "psi", "kPa"),
        (1e6, "kg", "LB"),
    ],
)
def test_convert_is_the_commands_json(value, from_unit, to_unit):
    result = morvid.convert(value, from_unit, to_unit)
    assert result.to_dict() == cli_json("convert", morvid._argument_text("value", value), from_unit, to_unit)


def test_unit_list_is_the_commands_json():
    expected = cli_json("convert", "--list")
    assert morvid.units().to_list() == expected
    assert morvid.convert(list=True).to_dict() == expected
    assert "ft lbs" in ", ".join(morvid.units().short_names)


def test_a_whole_float_is_the_whole_number():
    # The cable's ambient is a choice of columns; 30.0 is the column 30.
    assert morvid.cable.rating(size="6 mm", ambient=30.0) == morvid.cable.rating(size="6 mm", ambient=30)
    assert morvid._argument_text("ambient", 30.0) == "30"
    assert morvid._argument_text("width", 2.5) == "2.5"


def test_only_the_commands_are_public():
    for module in (morvid.busbar, morvid.cable, morvid.pf):
        assert "calculator_functions" not in vars(module)
    assert morvid.pf.__all__ == ["motor", "bulk", "bulk_report"]


def write_settings(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    return path


REMEMBERED = "[Bulk Power Factor]\nSupply Voltage=400\nSupply Current=100\nInit PF=0.5\nTarget PF=0.95\n"


def test_bulk_takes_the_remembered_inputs(tmp_path, monkeypatch):
    monkeypatch.setenv("XDG_CONFIG_HOME", str(tmp_path / "config"))
    write_settings(tmp_path / "config" / "morvid" / "MORVID.INI", REMEMBERED)
    named = write_settings(tmp_path / "mine.ini", REMEMBERED.replace("=100", "=200"))
    # 100 A at 0.5 raised to 0.95: 100 x 0.5 / 0.95.
    assert morvid.pf.bulk(from_settings=True).corrected_current == pytest.approx(52.631578947368425, rel=1e-12)
    assert morvid.pf.bulk(from_settings=named).corrected_current == pytest.approx(105.26315789473685, rel=1e-12)
    # An argument given wins over the remembered value.
    assert morvid.pf.bulk(from_settings=True, current=200).corrected_current == pytest.approx(105.26315789473685)
    assert "from_settings" in inspect.signature(morvid.pf.bulk).parameters
    assert "from_settings: True to take the inputs not given" in morvid.pf.bulk.__doc__


def test_bulk_says_what_it_cannot_take_from_the_settings(tmp_path):
    with pytest.raises(morvid.NoSuchFileError) as missing:
        morvid.pf.bulk(from_settings=tmp_path / "none.ini")
    assert missing.value.filename == str(tmp_path / "none.ini")
    damaged = write_settings(tmp_path / "mine.ini", "[Bulk Power Factor]\nSupply Current=1OO\n")
    with pytest.warns(UserWarning, match="Supply Current: '1OO'"):
        result = morvid.pf.bulk(from_settings=damaged)
    # The default current, 135 A, at 0.5 raised to 0.95: 135 x 0.5 / 0.95.
    assert result.corrected_current == pytest.approx(71.05263157894737, rel=1e-12)
