#!/usr/bin/env bash
# Builds the Debian package from a finished build, as scripts/package does
# from the optimised one, and checks it as a distribution would: its
# contents and control fields with dpkg-deb, and lintian without errors.
#
#   check_package.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1
version=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parzello-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack could not build the package"; }
package=$scratch/parzello_${version}_amd64.deb
[ -f "$package" ] || fail "no $(basename "$package"); cpack made: $(ls "$scratch")"

dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/contents"
for path in \
  /usr/bin/parzello \
  /usr/share/applications/de.parzello.Parzello.desktop \
  /usr/share/icons/hicolor/32x32/apps/parzello.png \
  /usr/share/icons/hicolor/64x64/apps/parzello.png \
  /usr/share/icons/hicolor/128x128/apps/parzello.png \
  /usr/share/icons/hicolor/scalable/apps/parzello.svg \
  /usr/share/mime/packages/parzello.xml \
  /usr/share/metainfo/de.parzello.Parzello.metainfo.xml \
  /usr/share/man/man1/parzello.1.gz \
  /usr/share/doc/parzello/copyright \
  /usr/share/doc/parzello/changelog.gz; do
  grep -qx "$path" "$scratch/contents" || fail "the package lacks $path"
done
# Nothing outside /usr, such as the build's own prefix.
if grep -v '^/usr/' "$scratch/contents" | grep -qvx '/'; then
  fail "the package puts files outside /usr: $(grep -v '^/usr/' "$scratch/contents" | grep -vx '/')"
fi

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = parzello ] || fail "the package is named $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package is version $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "the package is for $(field Architecture)"
# dpkg-shlibdeps found the libraries; the platform plugins that Qt loads by
# name are named by hand.
for dependency in libqt6widgets6 libcups2 libqt6svg6 libdxflib3 libc6 qt6-qpa-plugins; do
  field Depends | grep -q "\b$dependency\b" || fail "the package does not depend on $dependency"
done
# The print job writes its PDF with Qt's GUI library and asks CUPS itself.
! field Depends | grep -q "\blibqt6printsupport6\b" || fail "the package depends on Qt Print Support"
# Debian's triggers update menus, icons and file types: no maintainer script.
dpkg-deb --ctrl-tarfile "$package" | tar -t | sed 's|^\./||' | grep -v '^$' | sort >"$scratch/control"
[ "$(tr '\n' ' ' <"$scratch/control")" = "control md5sums " ] \
  || fail "the control part holds more than control and md5sums: $(tr '\n' ' ' <"$scratch/control")"

lintian --no-tag-display-limit "$package" >"$scratch/lintian.log" 2>&1 || true
if grep -q '^E: ' "$scratch/lintian.log"; then
  cat "$scratch/lintian.log" >&2
  fail "lintian finds errors"
fi
grep -q '^[EW]: \|^N:' "$scratch/lintian.log" && cat "$scratch/lintian.log"

echo "package ok"
