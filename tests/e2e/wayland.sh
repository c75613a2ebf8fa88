#!/bin/sh
# Runs the program natively under Wayland, on a headless Weston compositor of
# its own: the main window opens, Busbar > Rating opens its window, and
# Busbar > Exit ends the program with exit code 0 and nothing on standard
# error (no warning of Qt's Wayland plugin).  Wayland lets no other client
# see or drive a program's windows, so they are found, and the menu items
# pressed, over the accessibility (AT-SPI) bus of a D-Bus session of the
# test's own.  Skipped (exit code 77) only where Weston is not installed.
set -u
if [ "${MORVID_OWN_BUS:-}" != 1 ]; then
  MORVID_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
command -v weston >/dev/null 2>&1 || {
  echo "SKIP: weston is not installed"
  exit 77
}
# Debian's own Python, which python3-pyatspi installs into.
python=/usr/bin/python3
"$python" -c "import pyatspi" 2>/dev/null || { echo "FAIL: python3-pyatspi is missing"; exit 1; }
prog="$1"

# The compositor's socket and the program's runtime folder, private as both
# want it.
XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
export XDG_RUNTIME_DIR
log="$XDG_RUNTIME_DIR/morvid.log"
weston_log="$XDG_RUNTIME_DIR/weston.log"
weston --backend=headless-backend.so --no-config --socket=wayland-morvid --idle-time=0 --log="$weston_log" >/dev/null 2>&1 &
weston_pid=$!
pid=""

fail() {
  echo "FAIL: $1"
  [ -f "$log" ] && cat "$log"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
  exit 1
}

# The compositor is ready once its socket is there; asked again, briefly
# apart, bounded by timeout.
# shellcheck disable=SC2016
timeout 30 sh -c 'until [ -S "$1" ]; do kill -0 "$2" 2>/dev/null || exit 1; sleep 0.1; done' \
  wait_socket "$XDG_RUNTIME_DIR/wayland-morvid" "$weston_pid" || {
  cat "$weston_log"
  fail "Weston did not start"
}

# Qt's Wayland plugin, asked for by name: without it the program does not
# start at all, so it cannot pass through XWayland or offscreen unseen.
WAYLAND_DISPLAY=wayland-morvid QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$prog" >"$log" 2>&1 &
pid=$!

# The tree reaches the bus a little after a window shows: asked again until
# it is there, bounded by the deadline.
"$python" - "$pid" <<'PY' || fail "the windows did not open under Wayland"
import sys, time
import pyatspi

pid = int(sys.argv[1])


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
            if f is not None and f.name.strip() == name and f.getState().contains(pyatspi.STATE_SHOWING):
                return f
    return None


def wait_for(name):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        f = frame(name)
        if f is not None:
            return f
        time.sleep(0.2)  # between two readings of the bus
    print("no frame %r on the bus" % name)
    sys.exit(1)


def press(main, menu, item):
    """Presses `item` of the menu bar's menu `menu`, as a click on it would."""
    for bar in walk(main):
        if bar.getRole() != pyatspi.ROLE_MENU_BAR:
            continue
        for title in bar:
            if title is None or title.name != menu:
                continue
            for node in walk(title):
                if node is not title and node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == item:
                    action = node.queryAction()
                    names = [action.getName(i) for i in range(action.nActions)]
                    if "Press" in names:
                        action.doAction(names.index("Press"))
                        return
    print("no menu item %s > %s to press" % (menu, item))
    sys.exit(1)


main = wait_for("Morvid Calculations")
print("main window open")
press(main, "Busbar", "Rating")
wait_for("Busbar Rating")
print("Busbar Rating open")
press(main, "Busbar", "Exit")
PY

timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after Busbar > Exit"
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc"
[ -s "$log" ] && fail "the program wrote on standard error"
kill "$weston_pid" 2>/dev/null
wait "$weston_pid" 2>/dev/null
rm -rf "$XDG_RUNTIME_DIR"
echo "PASS"
