#!/bin/sh
# install_test.sh BUILD VERSION APP_ID: installs the build into a temporary
# DESTDIR with prefix /usr, checks that every file is in its place, that the
# menu entry and the metainfo pass their validators, and that the installed
# program prints its version without a display.
set -eu
build=$1 version=$2 id=$3
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
usr="$dest/usr"
for f in \
  bin/morvid bin/morvid-cli \
  "share/applications/$id.desktop" \
  "share/metainfo/$id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$id.svg" \
  "share/icons/hicolor/48x48/apps/$id.png" \
  "share/icons/hicolor/128x128/apps/$id.png" \
  "share/icons/hicolor/256x256/apps/$id.png" \
  share/man/man1/morvid.1.gz share/man/man1/morvid-cli.1.gz \
  share/morvid/examples/motor-7.5kw-4-pole.mot \
  share/morvid/examples/centrifugal-pump.lod \
  share/morvid/examples/belt-conveyor.lod \
  share/morvid/examples/axial-fan-120mm.fan \
  share/morvid/examples/finned-heatsink-200mm.hs; do
  [ -s "$usr/$f" ] || fail "$f is not installed"
done
[ -x "$usr/bin/morvid" ] && [ -x "$usr/bin/morvid-cli" ] || fail "the programs are not executable"

# Each PNG has the size its folder says.
for size in 48 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  got=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$got" = "${size}x${size}" ] || fail "the ${size} pixel icon is $got"
done

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's release is not $version"
grep -qx "Exec=morvid" "$usr/share/applications/$id.desktop" || fail "the menu entry does not run morvid"
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "the menu entry's icon is not $id"

# Example data files are exactly the size of their records.
for f in motor-7.5kw-4-pole.mot:288 centrifugal-pump.lod:168 belt-conveyor.lod:168 axial-fan-120mm.fan:328 \
  finned-heatsink-200mm.hs:220; do
  size=$(wc -c <"$usr/share/morvid/examples/${f%:*}")
  [ "$size" -eq "${f#*:}" ] || fail "${f%:*} has $size bytes"
done

# The Python package, when the build made it, where Debian's Python finds it.
if [ -f "$build/python/morvid/__init__.py" ]; then
  found=""
  for d in "$usr"/lib/python3/dist-packages/morvid "$usr"/lib/python3.*/dist-packages/morvid; do
    [ -f "$d/__init__.py" ] && [ -f "$d/motor.py" ] && ls "$d"/_core.*.so >/dev/null 2>&1 && found=$d
  done
  [ -n "$found" ] || fail "the morvid Python package is not installed"
fi

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/morvid" --version) || fail "installed morvid --version failed"
[ "$out" = "morvid $version" ] || fail "installed morvid --version printed '$out'"
echo "installed and checked in $dest"
