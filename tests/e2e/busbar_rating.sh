#!/bin/sh
# Runs the program on a real X server, opens Busbar > Rating from the
# keyboard, checks the window appears, and ends the program with Busbar > Exit.
set -u
prog="$1"
log="${TMPDIR:-/tmp}/morvid-e2e.$$"

wait_for() {  # wait_for <title regex>: prints the window id
  i=0
  while [ $i -lt 150 ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
    i=$((i + 1))
  done
  return 1
}

"$prog" >"$log" 2>&1 &
pid=$!

fail() {
  echo "FAIL: $1"
  cat "$log"
  kill "$pid" 2>/dev/null
  rm -f "$log"
  exit 1
}

main=$(wait_for "Morvid Calculations") || fail "the main window did not appear"
echo "main window $main"
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
sleep 0.3
xdotool key --delay 200 alt+b r
rating=$(wait_for "^Busbar Rating") || fail "Busbar Rating did not open"
echo "busbar rating window $rating"

xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
sleep 0.3
xdotool key --delay 200 alt+b e

i=0
while kill -0 "$pid" 2>/dev/null; do
  i=$((i + 1))
  [ $i -gt 100 ] && fail "the program did not end after Exit"
  sleep 0.2
done
wait "$pid"
rc=$?
cat "$log"
rm -f "$log"
[ "$rc" -eq 0 ] || { echo "FAIL: exit code $rc"; exit 1; }
echo "PASS"
