#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop reads from
# it: the program, its menu entry, its icons and the type of .ber files.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/parzello" ] || fail "no executable bin/parzello"

# Printing is a module of its own, loaded on the first print from where the
# program's run path points; the program itself needs no print library.
dynamic=$(readelf -d "$prefix/bin/parzello")
runpath=$(sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p' <<<"$dynamic")
module="${runpath/\$ORIGIN/$prefix/bin}/libparzello_print.so"
[ -f "$module" ] || fail "no print module at $module, where the program looks for it"
! grep -q 'NEEDED.*\(PrintSupport\|libcups\)' <<<"$dynamic" \
  || fail "the program loads the print libraries at start"

entry="$prefix/share/applications/de.parzello.Parzello.desktop"
desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Exec=parzello %f' "$entry" || fail "the entry must hand the program one file"
grep -qx 'MimeType=application/x-parzello-berechnung;' "$entry" \
  || fail "the entry does not offer Parzello for .ber files"
grep -qx 'Icon=parzello' "$entry" || fail "the entry names another icon"

# A PNG keeps its width and height as big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}'; }
for size in 32 128; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/parzello.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "${size}x${size} icon is $(png_size "$icon")"
done

update-mime-database "$prefix/share/mime" >/dev/null 2>&1
grep -q '^application/x-parzello-berechnung:\*\.ber$' "$prefix/share/mime/globs" \
  || fail ".ber files are not given Parzello's type"

echo "install layout ok"
