# SPDX-License-Identifier: GPL-3.0-or-later
"""Each kind of failure raises its Python exception with the program's
message, and nothing is printed."""

import re

import pytest
from conftest import cli_failure, example

import morvid


def test_exception_kinds():
    assert issubclass(morvid.FileError, OSError) and issubclass(morvid.FileError, morvid.Error)
    assert issubclass(morvid.InputError, ValueError) and issubclass(morvid.InputError, morvid.Error)
    assert issubclass(morvid.CalculationError, ArithmeticError) and issubclass(morvid.CalculationError, morvid.Error)


@pytest.mark.parametrize("kind", ["motor", "load", "fan", "heatsink"])
def test_missing_file(kind, tmp_path):
    path = tmp_path / "none"
    # Caught as Python's own reason too, the file named as morvid-cli names it.
    with pytest.raises(FileNotFoundError) as raised:
        getattr(morvid, kind).read(path)
    assert isinstance(raised.value, morvid.FileError)
    assert str(raised.value) == f"{path}: File not found"
    assert raised.value.filename == str(path)
    message, code = cli_failure(kind, "show", path)
    assert message == f"morvid-cli: {path}: File not found" and code == 1


def test_short_file_and_unwritable_folder(tmp_path):
    short = tmp_path / "short.mot"
    short.write_bytes(example("motor-7.5kw-4-pole.mot").read_bytes()[:100])
    with pytest.raises(morvid.FileError, match="^" + re.escape(f"{short}: Read beyond end of file") + "$"):
        morvid.motor.start(motor=short, load=example("centrifugal-pump.lod"))
    with pytest.raises(morvid.FileError, match="^Read beyond end of file$"):
        morvid.motor.Motor.from_bytes(b"\0" * 100)
    with pytest.raises(morvid.FileError) as raised:
        morvid.load.Load().write(tmp_path / "no folder" / "x.lod")
    assert raised.value.filename == str(tmp_path / "no folder" / "x.lod")


EXAMPLE_FILES = {
    "motor": "motor-7.5kw-4-pole.mot",
    "load": "centrifugal-pump.lod",
    "fan": "axial-fan-120mm.fan",
    "heatsink": "finned-heatsink-200mm.hs",
}

# (kind, property, index in the list or None, value, what the program says of the field)
DAMAGED_FIELDS = [
    ("motor", "full_load_current", None, "abc", "Full load current: 'abc' is not a number"),
    ("load", "torque", 3, "abc", "Torque at 30 % speed: 'abc' is not a number"),
    ("fan", "pressure", 2, float("nan"), "Pressure of point 2: 'NaN' is not a number"),
    ("heatsink", "flow", 0, 2e9, "Air flow of point 0: '2000000000' is beyond any air flow or pressure (1E+9)"),
]


@pytest.mark.parametrize("kind,name,index,value,said", DAMAGED_FIELDS, ids=[f[0] for f in DAMAGED_FIELDS])
def test_damaged_field_is_neither_written_nor_read(kind, name, index, value, said, tmp_path):
    module = getattr(morvid, kind)
    record = module.read(example(EXAMPLE_FILES[kind]))
    if index is None:
        setattr(record, name, value)
    else:
        values = list(getattr(record, name))
        values[index] = value
        setattr(record, name, values)
    path = tmp_path / ("damaged." + kind)
    with pytest.raises(morvid.InputError, match="^" + re.escape(said) + "$"):
        record.write(path)
    assert not path.exists()
    # A file damaged elsewhere is refused as morvid-cli refuses it.
    path.write_bytes(record.to_bytes())
    with pytest.raises(morvid.FileError) as raised:
        module.read(path)
    assert str(raised.value) == f"{path}: {said}" and raised.value.filename == str(path) and raised.value.code is None
    assert raised.value.field == said.split(":")[0]
    assert cli_failure(kind, "show", path) == (f"morvid-cli: {path}: {said}", 1)


# (call, exception, message as morvid-cli gives it after "--option: ", field)
INPUT_FAULTS = [
    (lambda: morvid.busbar.rating(width="abc"), "'abc' is not a valid floating point value", "width"),
    (lambda: morvid.busbar.rating(ambient=91), "Number out of range (0 to 90)", "ambient"),
    (lambda: morvid.cable.rating(size="17 mm"), "'17 mm' is not a cable size of the tables", "size"),
    (lambda: morvid.pf.motor(method="table", rating=30, poles=5), "Motor poles must be 2, 4, 6, 8, 10 or 12", "poles"),
    (lambda: morvid.busbar.voltage_drop(circuit="two-phase"), "'two-phase' is not a choice", "circuit"),
    (lambda: morvid.convert(1, "furlong", "m"), "Unknown unit 'furlong'", "FROM"),
    (lambda: morvid.convert(1, "kg", "m"), "'kg' and 'm' belong to different converters", "TO"),
    (
        lambda: morvid.motor.start(
            motor=example("motor-7.5kw-4-pole.mot"), load=example("centrifugal-pump.lod"), starter="soft:325"
        ),
        "Unknown starter 'soft:325'",
        "starter",
    ),
]


@pytest.mark.parametrize("call,message,field", INPUT_FAULTS, ids=[f[2] + ":" + f[1][:20] for f in INPUT_FAULTS])
def test_input_faults(call, message, field):
    with pytest.raises(morvid.InputError) as raised:
        call()
    assert message in str(raised.value)
    assert raised.value.field == field


def test_wrong_argument_types():
    with pytest.raises(TypeError):
        morvid.busbar.rating(width=True)
    with pytest.raises(TypeError):
        morvid.busbar.rating(widht=10)


def test_a_folder_is_an_is_a_directory_error(tmp_path):
    with pytest.raises(IsADirectoryError) as raised:
        morvid.motor.read(tmp_path)
    assert isinstance(raised.value, morvid.FileError) and raised.value.filename == str(tmp_path)


# Motor files that read well but give no start, or hold a code outside its
# list: the file and field in the message and as attributes, as morvid-cli
# says them.  (spoil, exception, field, message after "FILE: field: ")
NO_START = [
    ("frequency 0", lambda m: setattr(m, "frequency", "0"), morvid.DataError, "Line frequency",
     "'0' gives no full-load torque"),
    ("torque 1E+400", lambda m: setattr(m, "start_torque", [*m.start_torque[:3], "1E+400", *m.start_torque[4:]]),
     morvid.DataError, "Torque at 30 % speed", "'1E+400' is beyond 1E+9, the largest value a start takes"),
    ("poles 7", None, morvid.FileError, "Poles", "'7' is not 2, 4, 6, 8, 10 or 12"),
]


@pytest.mark.parametrize("name,spoil,kind,field,said", NO_START, ids=[c[0] for c in NO_START])
def test_a_file_that_gives_no_start_is_named(name, spoil, kind, field, said, tmp_path):
    motor = morvid.motor.read(example("motor-7.5kw-4-pole.mot"))
    data = bytearray(motor.to_bytes())
    if spoil:
        spoil(motor)
        data = bytearray(motor.to_bytes())
    else:
        data[12:16] = (7).to_bytes(4, "little")  # the pole count, which no script can set
    path = tmp_path / "odd.mot"
    path.write_bytes(data)
    with pytest.raises(kind) as raised:
        morvid.motor.start(motor=path, load=example("centrifugal-pump.lod"))
    assert str(raised.value) == f"{path}: {field}: {said}"
    assert raised.value.filename == str(path) and raised.value.field == field
    assert cli_failure("motor", "start", "--motor", path, "--load", example("centrifugal-pump.lod")) == (
        f"morvid-cli: {path}: {field}: {said}",
        1,
    )


def test_codes_outside_their_lists_are_refused_as_attributes():
    motor = morvid.motor.Motor()
    with pytest.raises(morvid.InputError, match=r"^poles: '7' is not 2, 4, 6, 8, 10 or 12$"):
        motor.poles = 7
    with pytest.raises(morvid.InputError, match=r"^torque_units: '3' is not a torque unit"):
        motor.torque_units = 3
    motor.current_units = 7  # any unit but percent is amperes
    assert motor.poles == 0 and motor.torque_units == 0 and motor.current_units == 7


def test_an_input_error_names_the_argument():
    with pytest.raises(morvid.InputError, match=r"^width: Number out of range \(more than 0\)$") as raised:
        morvid.busbar.rating(width=-12)
    assert raised.value.field == "width"


def test_calculation_fault_is_an_arithmetic_error():
    with pytest.raises(morvid.CalculationError, match="^voltage: Floating point division by zero$") as raised:
        morvid.pf.bulk(voltage=0, capacitor=10)
    assert isinstance(raised.value, ArithmeticError)
    assert raised.value.field == "voltage"


def test_nothing_is_printed(capfd):
    morvid.busbar.rating()
    morvid.motor.start(motor=example("motor-7.5kw-4-pole.mot"), load=example("belt-conveyor.lod"), starter="dol")
    with pytest.raises(morvid.FileError):
        morvid.motor.read("/nonexistent/x.mot")
    assert capfd.readouterr() == ("", "")
