#!/usr/bin/env bash
# Renders the pictures that the program and the desktop carry from their
# drawings here, each at its own size and at twice that size (Qt's @2x
# pictures for screens scaled to 200 %), with at most 256 colours as the
# form's pictures have. The results are committed; run this after changing a
# drawing. Needs librsvg2-bin and pngquant (scripts/setup --pictures).
set -euo pipefail
cd "$(dirname "$0")"
images=..
desktop=../../desktop

# render DRAWING WIDTH HEIGHT OUTPUT
render() {
  rsvg-convert -w "$2" -h "$3" "$1" -o "$4"
  pngquant --force --strip --speed 1 256 --output "$4" "$4"
}

render illustration.svg 339 283 "$images/illustration.png"
render illustration.svg 678 566 "$images/illustration@2x.png"
for glyph in open save export accuracy; do
  render "$glyph.svg" 16 16 "$images/$glyph.png"
  render "$glyph.svg" 32 32 "$images/$glyph@2x.png"
done
render parzello.svg 32 32 "$images/parzello.png"
render parzello.svg 64 64 "$images/parzello@2x.png"
render parzello.svg 128 128 "$desktop/parzello-128.png"
