#!/bin/sh
# package_test.sh BUILD VERSION [release]: makes the .debs of the build with
# cpack, checks their control fields and contents, installs both into a
# private dpkg root, runs the programs from there and removes them again.
# With "release" (a tools/package.sh build), lintian must find nothing to
# report and the programs must carry Debian's hardening.
set -eu
build=$1 version=$2 release=${3:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  fail "cpack"
}
arch=$(dpkg --print-architecture)
gui="$out/morvid_${version}_$arch.deb"
cli="$out/morvid-cli_${version}_$arch.deb"
for deb in "$gui" "$cli"; do
  [ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$out")"
  name=$(basename "$deb" | cut -d_ -f1)
  [ "$(dpkg-deb -f "$deb" Package)" = "$name" ] || fail "package name of $name"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version of $name"
  [ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "section of $name"
  dpkg-deb -f "$deb" Maintainer | grep -q . || fail "$name has no maintainer"
  # The long description is wrapped for an 80-column terminal.
  dpkg-deb -f "$deb" Description | awk -v name="$name" 'length > 80 { print name ": too long: " $0; bad = 1 } END { exit bad }' ||
    fail "$name's description has lines over 80 characters"
  [ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 6 ] || fail "$name's description is too short"
done

# dpkg-shlibdeps found the Qt libraries the program is linked with; the
# command-line tool needs none of Qt.
depends=$(dpkg-deb -f "$gui" Depends)
for lib in libqt6widgets6 libqt6printsupport6 libc6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$lib" || fail "morvid's Depends lacks $lib: $depends"
done
cli_depends=$(dpkg-deb -f "$cli" Depends)
echo "$cli_depends" | grep -q libstdc++6 || fail "morvid-cli's Depends lacks libstdc++6: $cli_depends"
! echo "$cli_depends" | grep -qi -e qt -e fonts- || fail "morvid-cli depends on Qt: $cli_depends"

contents() { dpkg-deb --contents "$1" | awk '{ print $6 }'; }
for f in ./usr/bin/morvid ./usr/share/applications/io.github.morvid.Calculations.desktop \
  ./usr/share/metainfo/io.github.morvid.Calculations.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/io.github.morvid.Calculations.svg \
  ./usr/share/icons/hicolor/16x16/apps/io.github.morvid.Calculations.png \
  ./usr/share/icons/hicolor/256x256/apps/io.github.morvid.Calculations.png ./usr/share/man/man1/morvid.1.gz \
  ./usr/share/doc/morvid/copyright ./usr/share/doc/morvid/changelog.gz \
  ./usr/share/morvid/examples/motor-7.5kw-4-pole.mot ./usr/share/morvid/examples/axial-fan-120mm.fan; do
  contents "$gui" | grep -qx "$f" || fail "$f is not in the morvid package"
done
for f in ./usr/bin/morvid-cli ./usr/share/man/man1/morvid-cli.1.gz ./usr/share/doc/morvid-cli/copyright \
  ./usr/share/bash-completion/completions/morvid-cli \
  ./usr/share/doc/morvid-cli/changelog.gz; do
  contents "$cli" | grep -qx "$f" || fail "$f is not in the morvid-cli package"
done
! contents "$gui" | grep -q "bin/morvid-cli" || fail "the morvid package holds morvid-cli too"

# Installed into a dpkg root of their own (nothing on this machine changes),
# both programs run; removed, they leave nothing behind.
root="$out/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless -i "$gui" "$cli" >"$out/dpkg.log" 2>&1 || {
  cat "$out/dpkg.log"
  fail "dpkg -i"
}
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/morvid" --version) || fail "morvid --version from the package"
[ "$got" = "morvid $version" ] || fail "morvid --version from the package printed '$got'"
got=$("$root/usr/bin/morvid-cli" busbar rating --width 100 --thickness 10 --format csv) || fail "morvid-cli from the package"
echo "$got" | grep -q . || fail "morvid-cli from the package printed nothing"
MANPATH="$root/usr/share/man" man -P cat morvid-cli 2>/dev/null | grep -q "morvid-cli" ||
  gzip -dc "$root/usr/share/man/man1/morvid-cli.1.gz" | grep -q '^\.TH' || fail "morvid-cli's manual page"
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless --purge morvid morvid-cli >"$out/dpkg.log" 2>&1 || {
  cat "$out/dpkg.log"
  fail "dpkg --purge"
}
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/*')
[ -z "$left" ] || fail "left behind after removal: $left"

if [ "$release" = release ]; then
  # Debian's hardening, read off the programs themselves.
  for program in morvid morvid-cli; do
    deb="$gui"
    [ "$program" = morvid-cli ] && deb="$cli"
    mkdir -p "$out/x-$program"
    dpkg-deb -x "$deb" "$out/x-$program"
    elf="$out/x-$program/usr/bin/$program"
    readelf -W -h "$elf" | grep -q "Type:.*DYN" || fail "$program is not position-independent"
    readelf -W -d "$elf" | grep -q "FLAGS_1.*PIE" || fail "$program is not a PIE"
    readelf -W -l "$elf" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
    readelf -W -d "$elf" | grep -q -e BIND_NOW -e "FLAGS.* NOW" || fail "$program does not bind at start"
    readelf -W --dyn-syms "$elf" | grep -q __stack_chk_fail || fail "$program has no stack protector"
    readelf -W --dyn-syms "$elf" | grep -q "__[a-z0-9_]*_chk" || fail "$program has no fortified functions"
    ! readelf -W -S "$elf" | grep -q -e "\.comment" -e "\.symtab" || fail "$program is not stripped as dh_strip does"
  done
  lintian --fail-on error,warning -E -I -L +pedantic --tag-display-limit 0 "$gui" "$cli" >"$out/lintian.log" 2>&1 || {
    cat "$out/lintian.log"
    fail "lintian"
  }
  cat "$out/lintian.log"
fi

# The Python package comes as a package of its own when the build made it.
if [ -f "$build/python/morvid/__init__.py" ]; then
  py="$out/python3-morvid_${version}_$arch.deb"
  [ -f "$py" ] || fail "no $(basename "$py") among: $(ls "$out")"
  [ "$(dpkg-deb -f "$py" Section)" = python ] || fail "section of python3-morvid"
  dpkg-deb -f "$py" Depends | grep -q "python3 (>=" || fail "python3-morvid does not depend on python3"
  dir='^\./usr/lib/python3(\.[0-9]+)?/dist-packages/morvid'
  contents "$py" | grep -Eq "$dir/__init__\.py$" || fail "python3-morvid lacks morvid/__init__.py"
  contents "$py" | grep -Eq "$dir/_core\..*\.so$" || fail "python3-morvid lacks morvid/_core"
  contents "$py" | grep -qx ./usr/share/doc/python3-morvid/copyright || fail "python3-morvid lacks its copyright file"
  ! contents "$gui" | grep -q dist-packages || fail "the morvid package holds the Python package too"
fi
echo "packaged and checked $(basename "$gui") and $(basename "$cli")"
