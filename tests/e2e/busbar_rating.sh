#!/bin/sh
# Runs the program on a real X server and drives it from the keyboard:
# opens Busbar > Rating; opens the modal Cable > Rating, asks it for help with
# F1 and checks the help window opens beside it and takes the mouse wheel and
# a key (Escape closes it) while the modal window is open; closes the
# calculator with its Exit button; reads the windows' titles, which must be
# exactly their own captions; ends the program with Busbar > Exit and checks
# it wrote nothing on standard error.
set -u
prog="$1"
log="${TMPDIR:-/tmp}/morvid-e2e.$$"
. "$(dirname "$0")/lib.sh"

expect_title() {  # expect_title <window id> <exact title>
  title=$(xdotool getwindowname "$1")
  [ "$title" = "$2" ] || fail "window $1 is titled '$title', expected '$2'"
}

main=$(wait_for "^  Morvid Calculations$")
[ -n "$main" ] || fail "the main window did not appear"
echo "main window $main"
expect_title "$main" "  Morvid Calculations"

focus "$main"
xdotool key --delay 100 alt+b r
rating=$(wait_for "^Busbar Rating$")
[ -n "$rating" ] || fail "Busbar Rating did not open"
echo "busbar rating window $rating"
expect_title "$rating" "Busbar Rating"

# PVC Cable Rating is modal: it blocks the main window while it is open.
focus "$main"
xdotool key --delay 100 alt+c Return
cable=$(wait_for "^PVC Cable Rating$")
[ -n "$cable" ] || fail "PVC Cable Rating did not open"
echo "cable rating window $cable"
expect_title "$cable" "PVC Cable Rating"

focus "$cable"
xdotool key F1
help=$(wait_for "^Morvid Calculations Help$")
[ -n "$help" ] || fail "F1 in PVC Cable Rating opened no help window"
echo "help window $help"
expect_title "$help" "Morvid Calculations Help"

# Beside the calling window, not over it: the screen has room for that.
eval "$(xdotool getwindowgeometry --shell "$cable")"
cx=$X cy=$Y cw=$WIDTH ch=$HEIGHT
eval "$(xdotool getwindowgeometry --shell "$help")"
if [ "$X" -lt $((cx + cw)) ] && [ $((X + WIDTH)) -gt "$cx" ] && [ "$Y" -lt $((cy + ch)) ] &&
  [ $((Y + HEIGHT)) -gt "$cy" ]; then
  fail "the help window ($X,$Y ${WIDTH}x$HEIGHT) covers PVC Cable Rating ($cx,$cy ${cw}x$ch)"
fi

# Every visible window shows exactly its own caption: nothing appended.
for id in $(xdotool search --onlyvisible --name "."); do
  case "$(xdotool getwindowname "$id")" in
    *"—"*) fail "window $id is titled '$(xdotool getwindowname "$id")'" ;;
  esac
done

# The help window takes the mouse wheel and keys while the modal window is
# open: scroll the topic, then close the help with Escape.
focus "$help"
xdotool mousemove --window "$help" --sync $((WIDTH / 2)) $((HEIGHT / 2)) click --repeat 3 5
xdotool key Escape
wait_gone "^Morvid Calculations Help$" "$help" || fail "the help window ignored Escape while PVC Cable Rating was open"

# Close the calculator with its Exit button; only then does the main window
# take keys again.
focus "$cable"
xdotool mousemove --window "$cable" --sync 53 270 click 1
wait_gone "^PVC Cable Rating$" "$cable" || fail "PVC Cable Rating did not close with Exit"

focus "$main"
xdotool key --delay 100 alt+b e

finish "the program did not end after Exit" silent
