#!/bin/sh
# Runs the program on a real X server, opens Ventilation > Cooling Fan from
# the keyboard, checks the window appears, closes it with its File > Exit,
# and ends the program with Busbar > Exit.  The cooling fan window is modal:
# the main window takes no keys while it is open, so the program ending is
# also the proof that it closed.
set -u
prog="$1"
log="${TMPDIR:-/tmp}/morvid-e2e-fan.$$"

. "$(dirname "$0")/lib.sh"

main=$(wait_for "Morvid Calculations$")
[ -n "$main" ] || fail "the main window did not appear"
echo "main window $main"
focus "$main"
# "Ventilation" has no access letter: open the first menu and move right
# past Cable, PowerFactor and Motor Starting; "Cooling Fan" is its first item.
xdotool key --delay 100 alt+b Right Right Right Right Return
fan=$(wait_for "^Cooling Fan$")
[ -n "$fan" ] || fail "Cooling Fan did not open"
echo "cooling fan window $fan"

# Alt reaches its menu bar; "File" opens with "Print" selected, and Up wraps
# round to its last item, "Exit".
focus "$fan"
xdotool key --delay 100 alt Down Up Return

focus "$main"
xdotool key --delay 100 alt+b e

finish "the program did not end: is Cooling Fan still open?"
