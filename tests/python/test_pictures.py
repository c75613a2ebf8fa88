# SPDX-License-Identifier: GPL-3.0-or-later
"""Charts and reports from Python, and result tables as data frames and HTML."""

import shutil
import subprocess
import xml.etree.ElementTree as ElementTree

import pytest

import morvid
from conftest import example

MOTOR = example("motor-7.5kw-4-pole.mot")
PUMP = example("centrifugal-pump.lod")
FAN = example("axial-fan-120mm.fan")
HEATSINK = example("finned-heatsink-200mm.hs")
SVG = "{http://www.w3.org/2000/svg}"


def start():
    return morvid.motor.start(motor=MOTOR, load=PUMP, starter="soft:300")


def red_segments(svg):
    """The end points of the red (current) curve's segments."""
    points = set()
    for path in ElementTree.fromstring(svg).iter(SVG + "path"):
        if "stroke:rgb(100%,0%,0%)" in path.get("style", ""):
            _, x1, y1, _, x2, y2 = path.get("d").split()
            points |= {(float(x1), float(y1)), (float(x2), float(y2))}
    return points


def test_a_starts_chart_is_valid_svg_of_its_size_with_the_curves_points():
    result = start()
    chart = result.chart(width=640, height=480)
    svg = chart._repr_svg_()
    root = ElementTree.fromstring(svg)
    assert root.tag == SVG + "svg"
    assert (root.get("width"), root.get("height")) == ("640px", "480px")
    # 640 wide: left 35, right 640 - 42; the speed axis at trunc(0.87 x 480) = 417.
    points = red_segments(svg)
    for row in result.curve:
        x = 35 + int(row.speed) * (598 - 35) // 100
        y = int(417 - 417 * row.current / 900)
        if y < 417:
            assert (x, y) in points, (row.speed, row.current)


def test_a_chart_shows_as_png_and_saves_in_the_format_of_its_extension(tmp_path):
    chart = morvid.fan.operating_point(fan=FAN, heatsink=HEATSINK).chart()
    assert chart._repr_png_().startswith(b"\x89PNG\r\n\x1a\n")
    chart.save(tmp_path / "fan.pdf")
    chart.save(tmp_path / "fan.SVG")
    assert (tmp_path / "fan.pdf").read_bytes().startswith(b"%PDF-")
    ElementTree.fromstring((tmp_path / "fan.SVG").read_bytes())
    chart.save(tmp_path / "fan.chart", format="png")
    assert (tmp_path / "fan.chart").read_bytes().startswith(b"\x89PNG")


@pytest.mark.parametrize(
    "arguments, error",
    [
        ({"width": 99}, morvid.InputError),
        ({"width": 800.5}, TypeError),
        ({"height": True}, TypeError),
    ],
)
def test_a_chart_of_a_size_it_cannot_have_is_refused(arguments, error):
    with pytest.raises(error):
        start().chart(**arguments).svg()


def test_a_result_without_a_chart_says_so():
    with pytest.raises(TypeError, match="no chart"):
        morvid.busbar.rating(width=100, thickness=10).chart()


def pdf_text(path):
    if shutil.which("pdftotext") is None:
        pytest.skip("pdftotext (poppler-utils) missing")
    return subprocess.run(["pdftotext", str(path), "-"], capture_output=True, text=True, check=True).stdout


def test_reports_are_written_with_their_texts(tmp_path):
    morvid.motor.report(motor=MOTOR, load=PUMP, starter="dol", output=tmp_path / "start.pdf")
    assert "Motor Starting Curves" in pdf_text(tmp_path / "start.pdf")
    morvid.fan.report(fan=FAN, heatsink=HEATSINK, output=tmp_path / "fan.pdf", orientation="landscape")
    assert "Cooling Fan Curves" in pdf_text(tmp_path / "fan.pdf")
    morvid.pf.bulk_report(
        voltage=400, current=100, existing_pf=0.5, target_pf=0.95, capacitor=40, output=tmp_path / "bulk.pdf"
    )
    text = pdf_text(tmp_path / "bulk.pdf")
    # 400 V, 100 A from 0.5 to 0.95 need 48.6 KVAR.
    assert "Power Factor Calculations" in text and "48.6 KVAR" in text
    morvid.motor.chart(motor=MOTOR, load=PUMP, output=tmp_path / "start.png", size="320x240")
    assert (tmp_path / "start.png").read_bytes()[16:24] == (320).to_bytes(4, "big") + (240).to_bytes(4, "big")


def test_report_errors_are_the_programs(tmp_path):
    with pytest.raises(morvid.InputError, match="does not end in .pdf, .svg or .png"):
        morvid.motor.report(motor=MOTOR, load=PUMP, output=tmp_path / "start.doc")
    with pytest.raises(morvid.InputError, match="'A3' is not a choice"):
        morvid.fan.report(fan=FAN, heatsink=HEATSINK, output=tmp_path / "fan.pdf", paper="A3")
    with pytest.raises(morvid.FileError, match="was not saved"):
        morvid.motor.report(motor=MOTOR, load=PUMP, output=tmp_path / "none" / "start.pdf")
    with pytest.raises(TypeError, match="no argument 'volts'"):
        morvid.pf.bulk_report(volts=400, output=tmp_path / "bulk.pdf")


def test_tables_show_as_html_with_their_headings():
    html = start().curve._repr_html_()
    assert "<th>Current (% FLC)</th>" in html
    assert html.count("<tr>") == 91
    record = morvid.busbar.rating(width=100, thickness=10)._repr_html_()
    assert "<th>Copper (A)</th>" in record


def test_tables_as_data_frames_have_their_columns_and_units():
    pandas = pytest.importorskip("pandas")
    result = start()
    frame = result.curve.to_dataframe()
    assert isinstance(frame, pandas.DataFrame)
    assert list(frame.columns) == ["speed", "current", "motor_torque", "load_torque"]
    assert frame.attrs["units"] == {"speed": "%", "current": "% FLC", "motor_torque": "% FLT", "load_torque": "% FLT"}
    assert len(frame) == 90
    assert frame["current"].tolist() == result.curve.current
    rating = morvid.busbar.rating(width=100, thickness=10).to_dataframe()
    assert rating.attrs["units"]["copper"] == "A"
    assert rating["copper"][0] == pytest.approx(2403.0, abs=0.5)
    with pytest.raises(TypeError, match="holds tables"):
        result.to_dataframe()
