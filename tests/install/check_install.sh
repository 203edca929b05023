#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop reads from
# it: the program, its menu entry (and that file managers choose it for .ber
# files), its icons, the type of .ber files, the AppStream metadata and the
# manual page.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/parzello" ] || fail "no executable bin/parzello"
version=$(env -u DISPLAY "$prefix/bin/parzello" --version | sed -n 's/^Parzello //p')
[ -n "$version" ] || fail "the installed program tells no version"

# Printing and the export as SVG and DXF are modules of their own, loaded on
# first use from where the program's run path points; the program itself
# needs none of their libraries.
dynamic=$(readelf -d "$prefix/bin/parzello")
runpath=$(sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p' <<<"$dynamic")
modules=${runpath/\$ORIGIN/$prefix/bin}
for module in libparzello_print.so libparzello_export.so; do
  [ -f "$modules/$module" ] || fail "no $module in $modules, where the program looks for it"
done
! grep -q 'NEEDED.*\(PrintSupport\|libcups\)' <<<"$dynamic" \
  || fail "the program loads the print libraries at start"
! grep -q 'NEEDED.*\(Svg\|dxflib\)' <<<"$dynamic" \
  || fail "the program loads the export libraries at start"
# The installed program finds its export module.
start=$(dirname "$0")/../../fuzz/corpus/calculation_file_reader_fuzzer/start-values.ber
for format in svg dxf; do
  env -u DISPLAY "$prefix/bin/parzello" --export "$scratch/plan.$format" "$start" \
    || fail "the installed program cannot export as $format"
  [ -s "$scratch/plan.$format" ] || fail "the installed program wrote no $format file"
done

entry="$prefix/share/applications/de.parzello.Parzello.desktop"
desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Exec=parzello %f' "$entry" || fail "the entry must hand the program one file"
grep -qx 'MimeType=application/x-parzello-berechnung;application/x-parzello-vieleck;' "$entry" \
  || fail "the entry does not offer Parzello for .ber and polygon files"
grep -qx 'Icon=parzello' "$entry" || fail "the entry names another icon"

# A PNG keeps its width and height as big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}'; }
for size in 32 64 128; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/parzello.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "${size}x${size} icon is $(png_size "$icon")"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/parzello.svg" ] || fail "no scalable icon"

update-mime-database "$prefix/share/mime" >/dev/null 2>&1
grep -q '^application/x-parzello-berechnung:\*\.ber$' "$prefix/share/mime/globs" \
  || fail ".ber files are not given Parzello's type"
grep -q '^application/x-parzello-vieleck:\*\.parzello-vieleck$' "$prefix/share/mime/globs" \
  || fail "polygon files are not given Parzello's type"

# A desktop of its own that knows nothing but this prefix: the file managers'
# choice for .ber files, as xdg-mime asks it, is Parzello.
update-desktop-database "$prefix/share/applications"
mkdir -p "$scratch/home" "$scratch/config"
default=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u DISPLAY HOME="$scratch/home" \
  XDG_DATA_HOME="$scratch/home" XDG_DATA_DIRS="$prefix/share" \
  XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/config" \
  xdg-mime query default application/x-parzello-berechnung)
[ "$default" = de.parzello.Parzello.desktop ] || fail "xdg-mime opens .ber files with '$default'"
default=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u DISPLAY HOME="$scratch/home" \
  XDG_DATA_HOME="$scratch/home" XDG_DATA_DIRS="$prefix/share" \
  XDG_CONFIG_HOME="$scratch/config" XDG_CONFIG_DIRS="$scratch/config" \
  xdg-mime query default application/x-parzello-vieleck)
[ "$default" = de.parzello.Parzello.desktop ] || fail "xdg-mime opens polygon files with '$default'"

metainfo="$prefix/share/metainfo/de.parzello.Parzello.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 \
  || { cat "$scratch/appstream.log" >&2; fail "the AppStream metadata do not validate"; }
grep -q "<release version=\"$version\"" "$metainfo" \
  || fail "the AppStream release is not version $version"
grep -q '<project_license>GPL-2.0-or-later</project_license>' "$metainfo" \
  || fail "the AppStream metadata name another licence"

page="$prefix/share/man/man1/parzello.1.gz"
MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$scratch/page.txt" 2>"$scratch/man.log"
[ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log" >&2; fail "man warns about the page"; }
# Every option that --help lists is described on the page.
for option in $(env -u DISPLAY "$prefix/bin/parzello" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" "$scratch/page.txt" || fail "the manual page does not describe $option"
done
grep -q "Parzello $version" "$scratch/page.txt" || fail "the manual page is not of version $version"

echo "install layout ok"
