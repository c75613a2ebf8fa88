# SPDX-License-Identifier: GPL-3.0-or-later
"""Motor, load, fan and heatsink records: their files read and written
unchanged byte for byte, their fields, and `show` as morvid-cli prints it."""

import copy

import pytest
from conftest import cli_json, example

import morvid

# (group, record class, example file)
KINDS = [
    ("motor", morvid.motor.Motor, "motor-7.5kw-4-pole.mot"),
    ("load", morvid.load.Load, "centrifugal-pump.lod"),
    ("load", morvid.load.Load, "belt-conveyor.lod"),
    ("fan", morvid.fan.Fan, "axial-fan-120mm.fan"),
    ("heatsink", morvid.heatsink.Heatsink, "finned-heatsink-200mm.hs"),
]
IDS = [k[2] for k in KINDS]


@pytest.mark.parametrize("group,kind,name", KINDS, ids=IDS)
def test_file_round_trip_keeps_every_byte(group, kind, name, tmp_path):
    original = example(name).read_bytes()
    record = getattr(morvid, group).read(example(name))
    assert isinstance(record, kind)
    copy_path = tmp_path / name
    record.write(copy_path)
    assert copy_path.read_bytes() == original
    assert record.to_bytes() == original == kind.from_bytes(original).to_bytes()
    assert len(original) == kind.file_size


@pytest.mark.parametrize("group,kind,name", KINDS, ids=IDS)
def test_show_is_the_commands_json(group, kind, name):
    expected = cli_json(group, "show", example(name))
    module = getattr(morvid, group)
    assert module.show(example(name)).to_dict() == expected
    assert module.show(str(example(name))).to_dict() == expected
    assert kind.read(example(name)).to_dict() == expected


def test_reserved_bytes_survive_a_change_of_a_field(tmp_path):
    # A file of an earlier version may hold anything in the bytes no field
    # uses; changing a field must keep them.
    data = bytearray(example("motor-7.5kw-4-pole.mot").read_bytes())
    data[228:288] = bytes(range(60))
    motor = morvid.motor.Motor.from_bytes(bytes(data))
    motor.model = "M2"
    motor.write(tmp_path / "m.mot")
    written = (tmp_path / "m.mot").read_bytes()
    assert written[228:288] == bytes(range(60))
    assert morvid.motor.read(tmp_path / "m.mot").model == "M2"


def test_changed_fields_are_what_morvid_cli_reads_back(tmp_path):
    motor = morvid.motor.read(example("motor-7.5kw-4-pole.mot"))
    motor.manufacturer = "Müller"  # Windows-1252 in the file, str in Python
    motor.poles = 6
    motor.start_current = ["600", "590", "580", "570", "560", "540", "500", "450", "380", "250"]
    path = tmp_path / "changed.mot"
    motor.write(path)
    shown = cli_json("motor", "show", path)
    assert shown["plate"]["manufacturer"] == "Müller"
    assert shown["plate"]["poles"] == 6
    assert tuple(p["current"] for p in shown["points"]) == motor.start_current
    assert b"M\xfcller" in path.read_bytes()

    fan = morvid.fan.Fan()
    fan.flow = [10.0 * i for i in range(11)]
    fan.pressure = [100.0 - 10 * i for i in range(11)]
    fan.model = "F1"
    fan.write(tmp_path / "f.fan")
    assert morvid.fan.read(tmp_path / "f.fan").flow == fan.flow
    assert cli_json("fan", "show", tmp_path / "f.fan") == fan.to_dict()


def test_heatsink_values_are_kept_in_single_precision():
    heatsink = morvid.heatsink.Heatsink()
    heatsink.flow = [0.1] * 11
    assert heatsink.flow[0] == pytest.approx(0.1, rel=1e-7) and heatsink.flow[0] != 0.1
    with pytest.raises(morvid.CalculationError, match="Floating point overflow"):
        heatsink.pressure = [1e39] * 11
    assert heatsink.pressure == (0.0,) * 11


@pytest.mark.parametrize(
    "field,value,message",
    [
        ("model", "M" * 13, "longer than the 12 characters"),
        ("manufacturer", "丸山", "characters the data files cannot hold"),
        ("start_current", ["1"] * 9, "takes 10 texts or numbers, not 9"),
        ("start_torque", ["12345678"] * 10, "longer than the 7 characters"),
    ],
)
def test_a_field_refuses_what_the_file_cannot_hold(field, value, message):
    motor = morvid.motor.read(example("motor-7.5kw-4-pole.mot"))
    before = motor.to_bytes()
    with pytest.raises(morvid.InputError, match=message) as raised:
        setattr(motor, field, value)
    assert isinstance(raised.value, ValueError)
    assert raised.value.field == field
    assert motor.to_bytes() == before


def test_copies_are_independent():
    load = morvid.load.read(example("centrifugal-pump.lod"))
    for other in (load.copy(), copy.copy(load), copy.deepcopy(load)):
        other.model = "other"
        assert load.model != "other"


def test_record_sequences_are_tuples_so_no_edit_is_lost():
    motor = morvid.motor.read(example("motor-7.5kw-4-pole.mot"))
    fan = morvid.fan.Fan()
    for record, field in ((motor, "start_current"), (motor, "start_torque"), (fan, "flow"), (fan, "pressure")):
        before = getattr(record, field)
        assert isinstance(before, tuple)
        with pytest.raises(TypeError):
            getattr(record, field)[0] = before[1]
        assert getattr(record, field) == before
    # A whole new sequence is taken, a tuple as a list.
    motor.start_current = tuple(str(650 - 10 * i) for i in range(10))
    assert motor.start_current[9] == "560"


@pytest.mark.parametrize(
    "field,value,stored",
    [
        ("rated_power", 7.5, "7.5"),
        ("rated_power", 30.0, "30"),
        ("rated_power", 15, "15"),
        ("frequency", 50, "50"),
        ("full_load_current", "14.5", "14.5"),
        ("start_current", [650.0] * 9 + [250], ("650",) * 9 + ("250",)),
        ("poles", 4.0, 4),
        ("current_units", 1, 1),
        ("torque_units", 2.0, 2),
    ],
)
def test_fields_take_numbers_where_a_user_gives_them(field, value, stored):
    motor = morvid.motor.read(example("motor-7.5kw-4-pole.mot"))
    setattr(motor, field, value)
    assert getattr(motor, field) == stored


@pytest.mark.parametrize(
    "field,value,message",
    [
        ("rated_power", [7.5], "rated_power: a number or a text is needed, not list"),
        ("rated_power", True, "rated_power: a number or a text is needed, not True"),
        ("start_current", "650", "start_current takes a list of 10 texts or numbers, not str"),
        ("poles", 4.5, "poles takes a whole number, not 4.5"),
        ("poles", "4", "poles takes a whole number, not '4'"),
    ],
)
def test_a_field_says_in_one_line_what_it_takes(field, value, message):
    motor = morvid.motor.read(example("motor-7.5kw-4-pole.mot"))
    with pytest.raises(TypeError) as raised:
        setattr(motor, field, value)
    assert str(raised.value) == message


def test_a_number_list_takes_numbers_only():
    fan = morvid.fan.Fan()
    with pytest.raises(TypeError, match=r"^flow takes numbers, not '1'$"):
        fan.flow = ["1"] * 11
    fan.flow = [1] * 10 + [2.5]
    assert fan.flow[10] == 2.5
