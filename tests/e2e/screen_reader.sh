#!/bin/sh
# Reads the program as a screen reader does, over the accessibility (AT-SPI)
# bus: opens Busbar > Rating from the keyboard, then finds the window as a
# frame named "Busbar Rating" and its fields named by their captions, with
# no control that takes the focus left unnamed.  Runs on a D-Bus session of
# its own, so the accessibility bus it starts ends with it.
set -u
if [ "${MORVID_OWN_BUS:-}" != 1 ]; then
  MORVID_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
# Debian's own Python, which python3-pyatspi installs into (a python3 found
# first on the path may be another).
python=/usr/bin/python3
"$python" -c "import pyatspi" 2>/dev/null || { echo "FAIL: python3-pyatspi is missing"; exit 1; }
prog="$1"
log="${TMPDIR:-/tmp}/morvid-e2e.$$"
# Qt joins the accessibility bus without asking whether a reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
. "$(dirname "$0")/lib.sh"

main=$(wait_for "^  Morvid Calculations$")
[ -n "$main" ] || fail "the main window did not appear"
focus "$main"
xdotool key --delay 100 alt+b r
rating=$(wait_for "^Busbar Rating$")
[ -n "$rating" ] || fail "Busbar Rating did not open"

# The tree reaches the bus a little after the window shows: asked again
# until it is complete, bounded by the deadline.
"$python" - "$pid" <<'PY' || fail "Busbar Rating read wrongly over the accessibility bus"
import sys, time
import pyatspi

pid = int(sys.argv[1])
expected = ["Width (mm)", "Thickness (mm)", "Ambient Temp (C)", "Aluminium (A)", "Copper (A)", "Metric", "Exit"]


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def read():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for frame in app:
            if frame is not None and frame.name == "Busbar Rating":
                return frame
    return None


problems = ["the program's Busbar Rating frame is not on the bus"]
deadline = time.monotonic() + 30
while time.monotonic() < deadline:
    frame = read()
    if frame is not None:
        problems = []
        if frame.getRole() != pyatspi.ROLE_FRAME:
            problems.append("Busbar Rating is a %s, not a frame" % frame.getRoleName())
        names = set()
        for node in walk(frame):
            states = node.getState()
            if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING):
                if not node.name.strip():
                    problems.append("an unnamed %s" % node.getRoleName())
                names.add(node.name)
        problems += ["no control named %r" % n for n in expected if n not in names]
        if not problems:
            print("named: " + ", ".join(sorted(names)))
            sys.exit(0)
    time.sleep(0.2)  # between two readings of the bus
print("\n".join(problems))
sys.exit(1)
PY

focus "$main"
xdotool key --delay 100 alt+b e
finish "the program did not end after Exit"
