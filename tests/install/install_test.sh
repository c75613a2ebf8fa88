#!/bin/sh
# install_test.sh BUILD VERSION APP_ID: installs the build into a temporary
# DESTDIR with prefix /usr, checks that every file is in its place, that the
# menu entry and the metainfo pass their validators, that each package's
# copyright file and changelog are there, that every installed file belongs
# to a package, and that the installed program prints its version without a
# display.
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
  share/doc/morvid/copyright share/doc/morvid/changelog.gz \
  share/doc/morvid-cli/copyright share/doc/morvid-cli/changelog.gz \
  share/doc/morvid-data/copyright share/doc/morvid-data/changelog.gz \
  share/man/man1/morvid.1.gz share/man/man1/morvid-cli.1.gz \
  share/bash-completion/completions/morvid-cli \
  share/morvid/examples/motor-7.5kw-4-pole.mot \
  share/morvid/examples/centrifugal-pump.lod \
  share/morvid/examples/belt-conveyor.lod \
  share/morvid/examples/axial-fan-120mm.fan \
  share/morvid/examples/finned-heatsink-200mm.hs; do
  [ -s "$usr/$f" ] || fail "$f is not installed"
done
[ -x "$usr/bin/morvid" ] && [ -x "$usr/bin/morvid-cli" ] || fail "the programs are not executable"

# Each PNG has the size its folder says.
for size in 16 22 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || fail "the ${size} pixel icon is not installed"
  got=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$got" = "${size}x${size}" ] || fail "the ${size} pixel icon is $got"
done

# The copyright file is Debian's machine-readable format and names the
# licence; the changelog's newest entry is this version.
for pkg in morvid morvid-cli morvid-data; do
  doc="$usr/share/doc/$pkg"
  head -1 "$doc/copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "$pkg's copyright file is not machine-readable"
  grep -qx "License: GPL-3.0-or-later" "$doc/copyright" || fail "$pkg's copyright file does not name the licence"
  grep -q "@" "$doc/copyright" && ! grep -q "@MORVID" "$doc/copyright" || fail "$pkg's copyright file is not filled in"
  gzip -dc "$doc/changelog.gz" | head -1 | grep -q "^morvid ($version) " || fail "$pkg's changelog does not start at $version"
  ! gzip -dc "$doc/changelog.gz" | grep -q "@MORVID" || fail "$pkg's changelog is not filled in"
done
cmp -s "$(dirname "$0")/../../LICENSE" /usr/share/common-licenses/GPL-3 || [ ! -f /usr/share/common-licenses/GPL-3 ] ||
  fail "LICENSE is not the standard text of the GPL version 3"

# Every installed file belongs to one of the packages, and to one only: a rule
# without a component would leave its file out of all of them.
components=$(sed -n 's/^set(CPACK_COMPONENTS_ALL "\(.*\)")$/\1/p' "$build/CPackConfig.cmake" | tr ';' ' ')
[ -n "$components" ] || fail "no components in $build/CPackConfig.cmake"
(cd "$dest" && find usr -type f | sort) >"$dest/installed"
for component in $components; do
  mkdir "$dest/component-$component"
  DESTDIR="$dest/component-$component" cmake --install "$build" --prefix /usr --component "$component" >/dev/null
  (cd "$dest/component-$component" && find usr -type f)
done | sort >"$dest/packaged"
diff "$dest/installed" "$dest/packaged" || fail "files outside a package (<) or in two (>)"
[ -z "$(cd "$dest/component-morvid-cli" && find usr -type f | grep -i qt)" ] || fail "the morvid-cli package holds Qt files"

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
