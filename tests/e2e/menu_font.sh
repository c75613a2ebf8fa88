#!/bin/sh
# Runs the program under the qt6ct platform theme, as the README suggests for
# a dark desktop, once without any qt6ct configuration and once with its
# "darker" colour scheme, and reads the main window's menu bar over the
# accessibility (AT-SPI) bus: every title from Busbar to Help must have room
# on the bar, none folded away behind the bar's extension button.
set -u
if [ "${MORVID_OWN_BUS:-}" != 1 ]; then
  MORVID_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
python=/usr/bin/python3
"$python" -c "import pyatspi" 2>/dev/null || { echo "FAIL: python3-pyatspi is missing"; exit 1; }
[ -n "$(find /usr/lib -path '*platformthemes/libqt6ct.so' 2>/dev/null | head -n 1)" ] ||
  { echo "FAIL: qt6ct is missing"; exit 1; }
prog="$1"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
QT_QPA_PLATFORMTHEME=qt6ct
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_QPA_PLATFORMTHEME

# check_menu_bar <what>: the program runs; its main menu is read and the
# program ended with Busbar > Exit.
check_menu_bar() {
  log="${TMPDIR:-/tmp}/morvid-e2e-qt6ct.$$"
  . "$(dirname "$0")/lib.sh"
  main=$(wait_for "^  Morvid Calculations$")
  [ -n "$main" ] || fail "the main window did not appear ($1)"
  "$python" - "$pid" <<'PY' || fail "the main menu is cut under qt6ct ($1)"
import sys, time
import pyatspi

pid = int(sys.argv[1])
titles = ["Busbar", "Cable", "PowerFactor", "Motor Starting", "Ventilation", "Conversions", "Help"]


def main_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for frame in app:
            if frame is not None and frame.name.strip() == "Morvid Calculations":
                return frame
    return None


def menu_bar(frame):
    for i in range(frame.childCount):
        child = frame.getChildAtIndex(i)
        if child is not None and child.getRole() == pyatspi.ROLE_MENU_BAR:
            return child
    return None


def read():
    frame = main_window()
    if frame is None:
        return ["the main window is not on the bus"]
    bar = menu_bar(frame)
    if bar is None:
        return ["the main window has no menu bar on the bus"]
    window = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    shown = {}
    for i in range(bar.childCount):
        item = bar.getChildAtIndex(i)
        if item is None:
            continue
        box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        shown[item.name.replace("&", "")] = box
    problems = []
    for title in titles:
        box = shown.get(title)
        if box is None:
            problems.append("no menu %r" % title)
        elif box.width <= 0 or box.x < window.x or box.x + box.width > window.x + window.width:
            problems.append("%r has no room on the bar (%d+%d in %d+%d)" % (title, box.x, box.width, window.x,
                                                                          window.width))
    if not problems:
        print("%d px wide: " % window.width + ", ".join("%s at %d" % (t, shown[t].x - window.x) for t in titles))
    return problems


problems = ["nothing read"]
deadline = time.monotonic() + 30
while time.monotonic() < deadline:
    problems = read()
    if not problems:
        sys.exit(0)
    time.sleep(0.2)  # between two readings of the bus
print("\n".join(problems))
sys.exit(1)
PY
  focus "$main"
  xdotool key --delay 100 alt+b e
  finish "the program did not end after Exit ($1)"
}

XDG_CONFIG_HOME=$(mktemp -d) || exit 1
export XDG_CONFIG_HOME
check_menu_bar "no qt6ct configuration"

mkdir -p "$XDG_CONFIG_HOME/qt6ct"
scheme=$(find /usr/share -path '*qt6ct/colors/darker.conf' 2>/dev/null | head -n 1)
[ -n "$scheme" ] || { echo "FAIL: qt6ct's darker colour scheme is missing"; exit 1; }
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF
check_menu_bar "the darker colour scheme"
rm -rf "$XDG_CONFIG_HOME"
