# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests of the morvid package share: the built morvid-cli, run
for the JSON every result is compared with, and the example data files."""

import json
import os
import pathlib
import subprocess

import pytest

CLI = os.environ.get("MORVID_CLI", "morvid-cli")
EXAMPLES = pathlib.Path(os.environ.get("MORVID_EXAMPLES_DIR", "/usr/share/morvid/examples"))


def cli_json(*args):
    """The document `morvid-cli ARGS --format json` prints; fails the test on a non-zero exit."""
    done = subprocess.run([CLI, *map(str, args), "--format", "json"], capture_output=True, text=True, check=False)
    assert done.returncode == 0, f"morvid-cli {' '.join(map(str, args))}: {done.stderr}"
    return json.loads(done.stdout)


def cli_failure(*args):
    """The message (standard error) and exit code of a morvid-cli command that fails."""
    done = subprocess.run([CLI, *map(str, args), "--format", "json"], capture_output=True, text=True, check=False)
    assert done.returncode != 0, f"morvid-cli {' '.join(map(str, args))} succeeded"
    return done.stderr.strip(), done.returncode


@pytest.fixture
def examples():
    return EXAMPLES


def example(name):
    return EXAMPLES / name
