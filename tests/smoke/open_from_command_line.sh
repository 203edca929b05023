#!/usr/bin/env bash
# Starts the real program with a calculation file, as a file manager does,
# in an X server of the test's own: the window comes up with the file's
# values (saved again, they give the same bytes), and a file that cannot be
# opened shows the error box over the window, after which the program goes
# on.
#
#   with_x_server.sh bash open_from_command_line.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# A left side of 12.5 instead of 20, named relative to the working folder.
calculation_file '\x00\x00\x00\x00\x00\x00\x29\x40' >"$scratch/plan.ber"
cd "$scratch"
start_program plan.ber
keys_to "$main" key alt+s
choose_file "$scratch/saved.ber"
wait_until "Save as has written saved.ber" test -f "$scratch/saved.ber"
same_bytes "$scratch/saved.ber" "$scratch/plan.ber"
stop_program

start_program "$scratch/nowhere.ber"
wait_until "the error box \"Fehler\" shows" find_titled Fehler
keys_to "$found" key Return
wait_until "Enter has closed the error box" no_dialog
kill -0 "$pid" 2>/dev/null || fail "the program ended after the error box"

echo "open from the command line ok"
