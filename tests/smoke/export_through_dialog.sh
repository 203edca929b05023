#!/usr/bin/env bash
# Exports the start values as a new user would, in an X server of the
# test's own: Alt+E opens "Plan exportieren", Enter takes PDF on the
# preselected paper at "automatisch", the save dialog gets a name, and Enter
# closes the box that says where the file went. The PDF that comes out is
# the sheet at 1:200, and the dialog remembers the choices for the next
# start.
#
#   with_x_server.sh bash export_through_dialog.sh PROGRAM [KEEP_PDF_AS]
set -euo pipefail
program=$1
keep=${2:-}

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

start_program
keys_to "$main" key alt+e
wait_until "the dialog \"Plan exportieren\" shows" find_titled 'Plan exportieren'
keys_to "$found" key Return
choose_file "$scratch/plan.pdf"
wait_until "the export has written plan.pdf" test -s "$scratch/plan.pdf"
# A box says where the file went; Enter closes it.
wait_until "the box says where the plan went" find_titled 'Plan exportieren'
keys_to "$found" key Return
wait_until "every dialog has closed" no_dialog

text=$(pdftotext -layout "$scratch/plan.pdf" -)
for expected in "Grundflächenberechnung" "Die Grundfläche beträgt 400 m²" "Maßstab 1:200" \
  "In Originalgröße drucken, nicht an die Seite anpassen" "Querstück:"; do
  grep -qF "$expected" <<<"$text" || fail "the PDF does not say \"$expected\""
done
[ "$(ls -A "$scratch" | grep -c "plan")" -eq 1 ] || fail "more than the PDF was left: $(ls "$scratch")"
grep -q '^format=0$' "$scratch/config/Parzello/Parzello.conf" \
  || fail "the dialog remembered nothing: $(cat "$scratch/config/Parzello/Parzello.conf" 2>&1)"
[ -z "$keep" ] || cp "$scratch/plan.pdf" "$keep"
stop_program

echo "export through the dialog ok"
