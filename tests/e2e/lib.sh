# Shared by the end-to-end scripts: sourced after `prog` and `log` are set.
# There is no window manager: a window is focused before it gets keys, and
# every wait is xdotool's own --sync (bounded by timeout), never a sleep.

# A runtime folder of the program's own, private as Qt expects it, so a
# complaint about the test's folder does not count as the program's output.
XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
export XDG_RUNTIME_DIR

"$prog" >"$log" 2>&1 &
pid=$!

fail() {
  echo "FAIL: $1"
  cat "$log"
  kill "$pid" 2>/dev/null
  rm -f "$log"
  rm -rf "$XDG_RUNTIME_DIR"
  exit 1
}

wait_for() {  # wait_for <title regex>: prints the id of the visible window
  timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# wait_gone <title regex> <window id>: returns once the window is no longer
# visible.  xdotool has no --sync wait for a window going away, so this asks
# again until it is gone, bounded by timeout; it never sleeps.
wait_gone() {
  # shellcheck disable=SC2016
  timeout 30 sh -c 'while xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"; do :; done' \
    wait_gone "$1" "$2"
}

focus() {
  timeout 10 xdotool windowfocus --sync "$1" || fail "could not focus window $1"
}

# finish [message if it does not end] [silent]: waits for the program to end
# and passes only on exit code 0 (and, with "silent", an empty standard error).
finish() {
  timeout 20 tail --pid="$pid" -f /dev/null || fail "${1:-the program did not end after Exit}"
  wait "$pid"
  rc=$?
  if [ "${2:-}" = silent ]; then
    [ -s "$log" ] && fail "the program wrote on standard error"
  else
    cat "$log"
  fi
  rm -f "$log"
  rm -rf "$XDG_RUNTIME_DIR"
  [ "$rc" -eq 0 ] || { echo "FAIL: exit code $rc"; exit 1; }
  echo "PASS"
}
