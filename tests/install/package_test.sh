#!/bin/sh
# package_test.sh BUILD VERSION: makes the .deb of the build with cpack,
# checks its control fields and contents, unpacks it and runs the program
# from it.
set -eu
build=$1 version=$2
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
deb="$out/morvid_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$out")"

[ "$(dpkg-deb -f "$deb" Package)" = morvid ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "section"
dpkg-deb -f "$deb" Maintainer | grep -q . || fail "no maintainer"
# dpkg-shlibdeps found the Qt libraries the program is linked with.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6printsupport6 libc6 qt6-qpa-plugins; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for f in ./usr/bin/morvid ./usr/bin/morvid-cli ./usr/share/applications/io.github.morvid.Calculations.desktop \
  ./usr/share/metainfo/io.github.morvid.Calculations.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/io.github.morvid.Calculations.svg \
  ./usr/share/icons/hicolor/256x256/apps/io.github.morvid.Calculations.png ./usr/share/man/man1/morvid.1.gz \
  ./usr/share/morvid/examples/motor-7.5kw-4-pole.mot ./usr/share/morvid/examples/axial-fan-120mm.fan; do
  echo "$contents" | grep -qx "$f" || fail "$f is not in the package"
done

dpkg-deb -x "$deb" "$out/root"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$out/root/usr/bin/morvid" --version) || fail "morvid --version from the package"
[ "$got" = "morvid $version" ] || fail "morvid --version from the package printed '$got'"

# The Python package comes as a package of its own when the build made it.
if [ -f "$build/python/morvid/__init__.py" ]; then
  pydeb="$out/python3-morvid_${version}_$(dpkg --print-architecture).deb"
  [ -f "$pydeb" ] || fail "no $(basename "$pydeb") among: $(ls "$out")"
  dpkg-deb -f "$pydeb" Depends | grep -q "python3 (>=" || fail "python3-morvid does not depend on python3"
  pycontents=$(dpkg-deb --contents "$pydeb" | awk '{ print $6 }')
  dir='^\./usr/lib/python3(\.[0-9]+)?/dist-packages/morvid'
  echo "$pycontents" | grep -Eq "$dir/__init__\.py$" || fail "python3-morvid lacks morvid/__init__.py"
  echo "$pycontents" | grep -Eq "$dir/_core\..*\.so$" || fail "python3-morvid lacks morvid/_core"
  if echo "$contents" | grep -q dist-packages; then fail "the morvid package holds the Python package too"; fi
fi
echo "packaged and checked $(basename "$deb")"
