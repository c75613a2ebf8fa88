#!/bin/sh
# Runs the program on a real X server and uses it as a keyboard user would:
# Busbar Rating, whose menu bar must add to the window rather than cut the
# client area's bottom off; Busbar Dissipation, left by Tab to its Exit
# button and Enter; the modal Torque Conversions, which has no Exit button
# and closes with Escape; then Busbar > Exit ends the program, which must
# write nothing on standard error.
set -u
prog="$1"
log="${TMPDIR:-/tmp}/morvid-e2e-keys.$$"
. "$(dirname "$0")/lib.sh"

# height_of <window id>: the window's height as the X server has it.
height_of() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$HEIGHT"
}

main=$(wait_for "^  Morvid Calculations$")
[ -n "$main" ] || fail "the main window did not appear"
echo "main window $main"

# The client area is 473 x 269; the menu bar above it is at least a line of
# text high.
focus "$main"
xdotool key --delay 100 alt+b r
rating=$(wait_for "^Busbar Rating$")
[ -n "$rating" ] || fail "Busbar Rating did not open"
height=$(height_of "$rating")
[ "$height" -ge $((269 + 16)) ] || fail "Busbar Rating is $height high: its menu bar cuts the 269 of the client area"
focus "$rating"
xdotool key alt+x
wait_gone "^Busbar Rating$" "$rating" || fail "Busbar Rating did not close with Alt+X"

# Tab runs through the five inputs, Metric and Celcius to Exit; Enter on the
# focused Exit presses it.
focus "$main"
xdotool key --delay 100 alt+b d
dissipation=$(wait_for "^Busbar Dissipation$")
[ -n "$dissipation" ] || fail "Busbar Dissipation did not open"
focus "$dissipation"
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Return
wait_gone "^Busbar Dissipation$" "$dissipation" || fail "Enter on the focused Exit did not close Busbar Dissipation"

# Conversions is the sixth menu; Torque its sixth item.
focus "$main"
xdotool key --delay 100 alt+b Right Right Right Right Right Down Down Down Down Down Return
torque=$(wait_for "^Torque Conversions$")
[ -n "$torque" ] || fail "Torque Conversions did not open"
focus "$torque"
xdotool key Escape
wait_gone "^Torque Conversions$" "$torque" || fail "Escape did not close the modal Torque Conversions"

focus "$main"
xdotool key --delay 100 alt+b e

finish "the program did not end: is a modal window still open?" silent
