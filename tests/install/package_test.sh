#!/bin/sh
# package_test.sh BUILD VERSION [release]: makes the .debs of the build with
# cpack, checks their control fields and contents, installs them into a
# private dpkg root, runs the programs (and imports the Python module) from
# there and purges them again.  With "release" (a tools/package.sh build),
# the build must have used Debian's flags as given, lintian must find nothing
# to report and the programs must carry Debian's hardening.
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
data="$out/morvid-data_${version}_all.deb"
for deb in "$gui" "$cli" "$data"; do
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
# command-line tool needs none of Qt, but cairo, which draws its pictures.
depends=$(dpkg-deb -f "$gui" Depends)
for lib in libqt6widgets6 libqt6printsupport6 libc6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$lib" || fail "morvid's Depends lacks $lib: $depends"
done
cli_depends=$(dpkg-deb -f "$cli" Depends)
echo "$cli_depends" | grep -q libstdc++6 || fail "morvid-cli's Depends lacks libstdc++6: $cli_depends"
! echo "$cli_depends" | grep -qi -e qt -e fonts- || fail "morvid-cli depends on Qt: $cli_depends"
echo "$cli_depends" | grep -q libcairo2 || fail "morvid-cli's Depends lacks libcairo2: $cli_depends"
dpkg-deb -f "$cli" Recommends | tr ',' '\n' | grep -qx " *fonts-liberation2" ||
  fail "morvid-cli does not recommend the metric twins of its pictures' faces"
# The example files are one package for every architecture, which both
# programs recommend; under Wayland the program wants Qt's Wayland plugin.
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "morvid-data is not architecture-independent"
for want in morvid-data qt6-wayland; do
  dpkg-deb -f "$gui" Recommends | tr ',' '\n' | grep -qx " *$want" || fail "morvid does not recommend $want"
done
dpkg-deb -f "$cli" Recommends | tr ',' '\n' | grep -qx " *morvid-data" || fail "morvid-cli does not recommend morvid-data"

contents() {
  for deb in "$@"; do dpkg-deb --contents "$deb"; done | awk '{ print $6 }'
}
for f in ./usr/bin/morvid ./usr/share/applications/io.github.morvid.Calculations.desktop \
  ./usr/share/metainfo/io.github.morvid.Calculations.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/io.github.morvid.Calculations.svg \
  ./usr/share/icons/hicolor/16x16/apps/io.github.morvid.Calculations.png \
  ./usr/share/icons/hicolor/256x256/apps/io.github.morvid.Calculations.png ./usr/share/man/man1/morvid.1.gz \
  ./usr/share/doc/morvid/copyright ./usr/share/doc/morvid/changelog.gz; do
  contents "$gui" | grep -qx "$f" || fail "$f is not in the morvid package"
done
for f in ./usr/share/morvid/examples/motor-7.5kw-4-pole.mot ./usr/share/morvid/examples/centrifugal-pump.lod \
  ./usr/share/morvid/examples/belt-conveyor.lod ./usr/share/morvid/examples/axial-fan-120mm.fan \
  ./usr/share/morvid/examples/finned-heatsink-200mm.hs ./usr/share/doc/morvid-data/copyright \
  ./usr/share/doc/morvid-data/changelog.gz; do
  contents "$data" | grep -qx "$f" || fail "$f is not in the morvid-data package"
done
! contents "$gui" "$cli" | grep -q examples || fail "example files outside morvid-data"
for f in ./usr/bin/morvid-cli ./usr/share/man/man1/morvid-cli.1.gz ./usr/share/doc/morvid-cli/copyright \
  ./usr/share/bash-completion/completions/morvid-cli \
  ./usr/share/doc/morvid-cli/changelog.gz; do
  contents "$cli" | grep -qx "$f" || fail "$f is not in the morvid-cli package"
done
! contents "$gui" | grep -q "bin/morvid-cli" || fail "the morvid package holds morvid-cli too"

# The Python package comes as a package of its own when the build made it.
py=""
if [ -f "$build/python/morvid/__init__.py" ]; then
  py="$out/python3-morvid_${version}_$arch.deb"
  [ -f "$py" ] || fail "no $(basename "$py") among: $(ls "$out")"
  [ "$(dpkg-deb -f "$py" Section)" = python ] || fail "section of python3-morvid"
  dpkg-deb -f "$py" Depends | grep -q "python3 (>=" || fail "python3-morvid does not depend on python3"
  dpkg-deb -f "$py" Depends | grep -q libcairo2 || fail "python3-morvid's Depends lacks libcairo2"
  ! dpkg-deb -f "$py" Depends | grep -qi qt || fail "python3-morvid depends on Qt"
  dpkg-deb -f "$py" Suggests | tr ',' '\n' | grep -qx " *python3-pandas" || fail "python3-morvid does not suggest pandas"
  dir='^\./usr/lib/python3(\.[0-9]+)?/dist-packages/morvid'
  contents "$py" | grep -Eq "$dir/__init__\.py$" || fail "python3-morvid lacks morvid/__init__.py"
  contents "$py" | grep -Eq "$dir/_core\..*\.so$" || fail "python3-morvid lacks morvid/_core"
  contents "$py" | grep -qx ./usr/share/doc/python3-morvid/copyright || fail "python3-morvid lacks its copyright file"
  ! contents "$py" | grep -q __pycache__ || fail "python3-morvid ships byte code"
  ! contents "$gui" | grep -q dist-packages || fail "the morvid package holds the Python package too"
fi

# The copyright file names the licences of what is compiled into the
# programs besides their own code.
mkdir "$out/x-doc"
dpkg-deb --fsys-tarfile "$cli" | tar -x -C "$out/x-doc" ./usr/share/doc/morvid-cli/copyright
for licence in "GPL-3.0-or-later" "BSD-3-Clause" "Expat"; do
  grep -qx "License: $licence" "$out/x-doc/usr/share/doc/morvid-cli/copyright" ||
    fail "the copyright file does not name $licence"
done
for library in CLI11 nlohmann-json pybind11; do
  grep -q "^Comment: $library," "$out/x-doc/usr/share/doc/morvid-cli/copyright" ||
    fail "the copyright file does not name $library"
done

# Installed into a dpkg root of their own (nothing on this machine changes),
# both programs run and the Python module imports; purged, they leave nothing
# behind, not even the byte code an import writes.
root="$out/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
# shellcheck disable=SC2086
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless -i "$gui" "$cli" "$data" $py >"$out/dpkg.log" 2>&1 || {
  cat "$out/dpkg.log"
  fail "dpkg -i"
}
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/morvid" --version) || fail "morvid --version from the package"
[ "$got" = "morvid $version" ] || fail "morvid --version from the package printed '$got'"
got=$("$root/usr/bin/morvid-cli" busbar rating --width 100 --thickness 10 --format csv) || fail "morvid-cli from the package"
echo "$got" | grep -q . || fail "morvid-cli from the package printed nothing"
MANPATH="$root/usr/share/man" man -P cat morvid-cli 2>/dev/null | grep -q "morvid-cli" ||
  gzip -dc "$root/usr/share/man/man1/morvid-cli.1.gz" | grep -q '^\.TH' || fail "morvid-cli's manual page"
if [ -n "$py" ]; then
  site=$(cd "$root" && find usr/lib -path '*/dist-packages/morvid/__init__.py' | sed 's,/morvid/__init__\.py$,,')
  [ -n "$(find "$root/$site/morvid" -name '*.pyc')" ] || fail "python3-morvid was not byte-compiled at installation"
  # An import as a user's script does it, writing byte code where it is
  # missing (here, of one module deleted first).  A module built with the
  # sanitizers needs their run-time loaded first.
  rm -f "$root/$site/morvid/__pycache__/results."*
  preload=""
  if grep -q "^MORVID_SANITIZE:BOOL=ON" "$build/CMakeCache.txt"; then
    preload="$(c++ -print-file-name=libasan.so) $(c++ -print-file-name=libstdc++.so)"
  fi
  got=$(env -u PYTHONDONTWRITEBYTECODE PYTHONPATH="$root/$site" LD_PRELOAD="$preload" ASAN_OPTIONS=detect_leaks=0 \
    /usr/bin/python3 -c 'import morvid; print("%.4g" % morvid.busbar.rating(width=100, thickness=10).copper)') ||
    fail "import morvid from the package"
  # 2,403.0 A, as the busbar rating window shows it.
  [ "$got" = 2403 ] || fail "morvid.busbar.rating from the package gave '$got'"
  [ -n "$(find "$root/$site/morvid/__pycache__" -name 'results.*')" ] || fail "the import wrote no byte code"
  py=python3-morvid
fi
# shellcheck disable=SC2086
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless --purge morvid morvid-cli morvid-data \
  $py >"$out/dpkg.log" 2>&1 || {
  cat "$out/dpkg.log"
  fail "dpkg --purge"
}
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/*')
[ -z "$left" ] || fail "left behind after removal: $left"

if [ "$release" = release ]; then
  # Debian's flags as given: no optimisation level of the build type's own
  # comes after their -O2, and every file is fortified.
  ! grep '"command"' "$build/compile_commands.json" | grep -q -e ' -O[013s] ' -e ' -O[013s]$' -e ' -Ofast' ||
    fail "an optimisation level other than Debian's -O2 in the package build"
  ! grep '"command"' "$build/compile_commands.json" | grep -v -e ' -O2 .*-D_FORTIFY_SOURCE' -e '-D_FORTIFY_SOURCE=[23] .*-O2 ' |
    grep -q . || fail "a file of the package build without -O2 and _FORTIFY_SOURCE"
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
    readelf -W --dyn-syms "$elf" | grep -v __stack_chk_fail | grep -q "__[a-z0-9_]*_chk" ||
      fail "$program has no fortified functions"
    ! readelf -W -S "$elf" | grep -q -e "\.comment" -e "\.symtab" || fail "$program is not stripped as dh_strip does"
  done
  if [ -n "$py" ]; then
    mkdir -p "$out/x-python"
    dpkg-deb -x "$out/python3-morvid_${version}_$arch.deb" "$out/x-python"
    so=$(find "$out/x-python" -name '_core.*.so')
    readelf -W --dyn-syms "$so" | grep -q __stack_chk_fail || fail "the Python module has no stack protector"
    readelf -W -l "$so" | grep -q GNU_RELRO || fail "the Python module has no read-only relocations"
    readelf -W -d "$so" | grep -q -e BIND_NOW -e "FLAGS.* NOW" || fail "the Python module does not bind at load"
    py="$out/python3-morvid_${version}_$arch.deb"
  fi
  # shellcheck disable=SC2086
  lintian --fail-on error,warning -E -I -L +pedantic --tag-display-limit 0 "$gui" "$cli" "$data" $py >"$out/lintian.log" 2>&1 || {
    cat "$out/lintian.log"
    fail "lintian"
  }
  cat "$out/lintian.log"
  # Not even as information: hardening that lintian finds missing (the
  # Python module's false positive is overridden in its package, saying why).
  ! grep -q "hardening-" "$out/lintian.log" || fail "lintian finds hardening missing"
fi

echo "packaged and checked $(cd "$out" && echo *.deb)"
