#!/bin/sh
# Makes the screenshots the AppStream metainfo shows, from the real program
# on its own X server (Xvfb): installs the Release build of tools/package.sh
# (build-pkg/, or the build folder given) into a temporary folder, lets the
# settings file name the installed example files as the ones last used, opens
# the windows from the keyboard and saves each one as a PNG in
# data/screenshots/, the motor starting window again under the dark
# Adwaita-Dark style.  Run it again after a change to a window shown there.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-pkg}
[ -x "$build/src/morvid" ] || { echo "no program in $build: run tools/package.sh first" >&2; exit 1; }
tools/install-deps.sh screenshots

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
examples="$work/root/usr/share/morvid/examples"
mkdir -p "$work/config/morvid" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/config/morvid/MORVID.INI" <<INI
[Default]
Motor=$examples/motor-7.5kw-4-pole.mot
Load=$examples/belt-conveyor.lod
fan=$examples/axial-fan-120mm.fan
heatsink=$examples/finned-heatsink-200mm.hs
INI

cat >"$work/shoot.sh" <<'SHOOT'
#!/bin/sh
# Runs inside xvfb-run: $1 program, $2 output folder.
set -eu
"$1" &
pid=$!
window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
shoot() {  # shoot <window> <file>: once the window has painted
  xdotool windowfocus --sync "$1"
  sleep 1
  import -window "$1" "$2/$3"
}
main=$(window "Morvid Calculations$")
shoot "$main" "$2" main-window.png
# Motor Starting > Start Current: the conveyor on the star/delta starter.
xdotool windowfocus --sync "$main"
xdotool key --delay 100 alt+b Right Right Right Return
start=$(window "Motor Start Current")
shoot "$start" "$2" motor-starting.png
xdotool key --delay 100 alt Down Up Return
# Ventilation > Cooling Fan: the fan on the heatsink.
xdotool windowfocus --sync "$main"
xdotool key --delay 100 alt+b Right Right Right Right Return
fan=$(window "^Cooling Fan$")
shoot "$fan" "$2" cooling-fan.png
xdotool key --delay 100 alt Down Up Return
xdotool windowfocus --sync "$main"
xdotool key --delay 100 alt+b e
wait "$pid"
# The same motor starting window under a dark colour scheme (README).
"$1" -style Adwaita-Dark &
pid=$!
main=$(window "Morvid Calculations$")
xdotool windowfocus --sync "$main"
xdotool key --delay 100 alt+b Right Right Right Return
start=$(window "Motor Start Current")
shoot "$start" "$2" motor-starting-dark.png
xdotool key --delay 100 alt Down Up Return
xdotool windowfocus --sync "$main"
xdotool key --delay 100 alt+b e
wait "$pid"
SHOOT
chmod +x "$work/shoot.sh"
mkdir -p data/screenshots
env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$work/shoot.sh" "$work/root/usr/bin/morvid" "$PWD/data/screenshots"
ls -l data/screenshots
