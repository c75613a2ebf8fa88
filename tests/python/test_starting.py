# SPDX-License-Identifier: GPL-3.0-or-later
"""Motor starting and the fan's operating point: the same documents as
morvid-cli, from paths or from records, with the curves as lists and arrays."""

import copy
import pickle
import threading

import pytest
from conftest import cli_json, example

import morvid

MOTOR = "motor-7.5kw-4-pole.mot"


@pytest.mark.parametrize("load", ["centrifugal-pump.lod", "belt-conveyor.lod"])
@pytest.mark.parametrize("starter", morvid.motor.STARTERS)
def test_start_is_the_commands_json(load, starter):
    result = morvid.motor.start(motor=example(MOTOR), load=example(load), starter=starter)
    expected = cli_json("motor", "start", "--motor", example(MOTOR), "--load", example(load), "--starter", starter)
    assert result.to_dict() == expected


def test_start_from_records_is_the_start_from_their_files(tmp_path):
    motor = morvid.motor.read(example(MOTOR))
    load = morvid.load.read(example("belt-conveyor.lod"))
    load.torque = ["40", "35", "35", "40", "50", "60", "70", "80", "90", "100"]
    load.write(tmp_path / "changed.lod")
    from_records = morvid.motor.start(motor=motor, load=load, starter="soft:300")
    assert from_records.to_dict() == cli_json(
        "motor", "start", "--motor", example(MOTOR), "--load", tmp_path / "changed.lod", "--starter", "soft:300"
    )
    assert morvid.motor.start(motor=example(MOTOR), load=tmp_path / "changed.lod", starter="soft:300") == from_records


def test_curves_as_lists_and_arrays():
    result = morvid.motor.start(motor=example(MOTOR), load=example("centrifugal-pump.lod"), starter="soft:300")
    curve = result.curve
    assert curve.speed == list(range(1, 91)) or curve.speed == [float(s) for s in range(1, 91)]
    assert curve.current == [row["current"] for row in result.to_dict()["curve"]]
    assert len(result.start_table) == 10
    assert [v.starter for v in result.verdicts] == ["soft starter", "star/delta", "autotransformer"]
    soft, star_delta, auto = result.verdicts
    assert soft.verdict == f"Constant Current Soft Starter at {round(soft.current_limit)}%"
    assert star_delta.current_limit is None and star_delta.tap is None
    assert auto.verdict == f"Auto Transformer on the {auto.tap}% tap"
    numpy = pytest.importorskip("numpy")
    current = curve.array("current")
    assert isinstance(current, numpy.ndarray) and current.dtype == float
    assert current.tolist() == curve.current


def test_threads_compute_alike():
    # The calculation runs without the interpreter lock; threads at once
    # must not disturb each other.
    expected = morvid.motor.start(motor=example(MOTOR), load=example("belt-conveyor.lod"), starter="auto:65")
    motor = morvid.motor.read(example(MOTOR))
    load = morvid.load.read(example("belt-conveyor.lod"))
    results = []

    def work():
        for _ in range(20):
            results.append(morvid.motor.start(motor=motor, load=load, starter="auto:65"))

    threads = [threading.Thread(target=work) for _ in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert len(results) == 80 and all(r == expected for r in results)


def test_operating_point_is_the_commands_json(tmp_path):
    fan, heatsink = example("axial-fan-120mm.fan"), example("finned-heatsink-200mm.hs")
    result = morvid.fan.operating_point(fan=fan, heatsink=heatsink)
    assert result.to_dict() == cli_json("fan", "operating-point", "--fan", fan, "--heatsink", heatsink)
    assert result.operating_point.crossings == len(result.crossings) >= 1

    # Curves that do not cross: no error, no flow.
    weak = morvid.fan.read(fan)
    weak.pressure = [-10.0] * 11
    weak.write(tmp_path / "weak.fan")
    none = morvid.fan.operating_point(fan=weak, heatsink=morvid.heatsink.read(heatsink))
    assert none.to_dict() == cli_json("fan", "operating-point", "--fan", tmp_path / "weak.fan", "--heatsink", heatsink)
    assert none.operating_point.flow is None


def test_start_result_reads_alike_however_first_read():
    # The fields are made when first read; a copy, a pickle, to_dict() and
    # the attributes must give the same whichever comes first.
    args = dict(motor=example(MOTOR), load=example("centrifugal-pump.lod"), starter="star-delta")
    expected = morvid.motor.start(**args).to_dict()
    first_dict = morvid.motor.start(**args)
    document = first_dict.to_dict()
    document["curve"][0]["current"] = -1.0
    assert first_dict.to_dict() == expected and first_dict.curve.current[0] != -1.0
    for result in (copy.deepcopy(morvid.motor.start(**args)), pickle.loads(pickle.dumps(morvid.motor.start(**args)))):
        assert result.to_dict() == expected
    assert morvid.motor.start(**args) == morvid.motor.start(**args)
