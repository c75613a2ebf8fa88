#!/bin/sh
# Runs the program on a real X server, opens Motor Starting > Start Current
# from the keyboard, chooses a starter from the window's own menu, closes the
# window with File > Exit and ends the program with Busbar > Exit.  There is
# no window manager: a window is focused before it gets keys, and every wait
# is xdotool's own --sync (bounded by timeout), never a sleep.
set -u
prog="$1"
log="${TMPDIR:-/tmp}/morvid-e2e-motor.$$"

. "$(dirname "$0")/lib.sh"

main=$(wait_for "Morvid Calculations$")
[ -n "$main" ] || fail "the main window did not appear"
echo "main window $main"
focus "$main"
# Busbar, then right along the menu bar to Motor Starting; its first item is
# Start Current.
xdotool key --delay 100 alt+b Right Right Right Return
start=$(wait_for "Motor Start Current")
[ -n "$start" ] || fail "Motor Start Current did not open"
echo "start current window $start"

# Alt alone reaches the window's menu bar: File, Motor, Load, Starter.
focus "$start"
xdotool key --delay 100 alt Right Right Right Down Down Right Return
# File > Exit closes the window.
focus "$start"
xdotool key --delay 100 alt Down Up Return

focus "$main"
xdotool key --delay 100 alt+b e

finish
