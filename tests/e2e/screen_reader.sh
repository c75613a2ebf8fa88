#!/bin/sh
# Reads the program as a screen reader does, over the accessibility (AT-SPI)
# bus: opens Busbar > Rating from the keyboard, then finds the window as a
# frame named "Busbar Rating" and its fields named by their captions, with
# no control that takes the focus left unnamed.  Then Busbar Dissipation,
# whose results must say what, in which unit and of which metal, read only
# and not editable; and its help, a document whose links can be listed and
# followed.  Runs on a D-Bus session of its own, so the accessibility bus it
# starts ends with it.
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
xdotool key --delay 100 alt+b d
dissipation=$(wait_for "^Busbar Dissipation$")
[ -n "$dissipation" ] || fail "Busbar Dissipation did not open"
focus "$dissipation"
xdotool key F1
help=$(wait_for "^Morvid Calculations Help$")
[ -n "$help" ] || fail "F1 did not open the help"

"$python" - "$pid" <<'PY' || fail "Busbar Dissipation or its help read wrongly over the accessibility bus"
import sys, time
import pyatspi

pid = int(sys.argv[1])
results = {
    "Aluminium power dissipation (Watts)": "4.70",
    "Copper power dissipation (Watts)": "3.10",
    "Aluminium thermal time constant (seconds)": "554.30",
    "Copper thermal time constant (seconds)": "549.00",
}


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def frame(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for f in app:
            if f is not None and f.name == name:
                return f
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def read_results():
    window = frame("Busbar Dissipation")
    if window is None:
        return ["the Busbar Dissipation frame is not on the bus"]
    found, problems = {}, []
    for node in walk(window):
        if node.name in results:
            found[node.name] = node
    for name, value in results.items():
        node = found.get(name)
        if node is None:
            problems.append("no result named %r" % name)
            continue
        states = node.getState()
        if states.contains(pyatspi.STATE_EDITABLE):
            problems.append("%r is announced as editable" % name)
        if not states.contains(pyatspi.STATE_READ_ONLY):
            problems.append("%r is not announced as read only" % name)
        if value not in text_of(node):
            problems.append("%r reads %r, not %s" % (name, text_of(node), value))
    return problems


def document():
    window = frame("Morvid Calculations Help")
    if window is None:
        return None
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_DOCUMENT_FRAME:
            return node
    return None


def read_help():
    doc = document()
    if doc is None:
        return ["the help is no document on the bus"], None
    problems = []
    if not doc.name.startswith("Help topic: "):
        problems.append("the help document is named %r" % doc.name)
    text = text_of(doc)
    if "\ufdd0" in text or "\ufdd1" in text:
        problems.append("the help text holds table marks")
    links = [doc.getChildAtIndex(i) for i in range(doc.childCount)]
    links = [link for link in links if link is not None and link.getRole() == pyatspi.ROLE_LINK]
    if not links:
        problems.append("the help document lists no links")
    problems += ["an unnamed link" for link in links if not link.name.strip()]
    return problems, links


problems = ["nothing read"]
deadline = time.monotonic() + 30
while time.monotonic() < deadline:
    problems = read_results()
    help_problems, links = read_help()
    problems += help_problems
    if not problems:
        break
    time.sleep(0.2)  # between two readings of the bus
if problems:
    print("\n".join(problems))
    sys.exit(1)

# Following a link shows another topic, named by its title.
before = document().name
target = links[-1]
label = target.name
print("links: " + ", ".join(link.name for link in links))
action = target.queryAction()
names = [action.getName(i).lower() for i in range(action.nActions)]
if "press" not in names:
    print("link %r cannot be pressed (%s)" % (label, names))
    sys.exit(1)
action.doAction(names.index("press"))
while time.monotonic() < deadline:
    doc = document()
    if doc is not None and doc.name != before:
        print("followed %r: %s" % (label, doc.name))
        sys.exit(0)
    time.sleep(0.2)  # between two readings of the bus
print("following %r left the help on %r" % (label, before))
sys.exit(1)
PY

focus "$help"
xdotool key ctrl+w
wait_gone "^Morvid Calculations Help$" "$help" || fail "Ctrl+W did not close the help"
focus "$dissipation"
xdotool key ctrl+w
wait_gone "^Busbar Dissipation$" "$dissipation" || fail "Ctrl+W did not close Busbar Dissipation"

focus "$main"
xdotool key --delay 100 alt+b e
finish "the program did not end after Exit"
