#!/usr/bin/env bash
# Drives the real program in an X server of the test's own
# (tests/support/with_x_server.sh), the way a German user would: types a
# length with a decimal comma, presses Enter, saves through the real file
# dialog, opens a damaged file and closes the error box, and checks what was
# written and that the program carries on.
#
#   with_x_server.sh bash drive_parzello.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

start_program

# The left side typed anew: only with a decimal comma is this 20 again (under
# a decimal point the comma would be refused and 200 typed). At start the tab
# strip has the focus; Tab moves it into the first length.
keys_to "$main" key Tab
xdotool key ctrl+a
xdotool type --delay 20 '20,0'
# Enter on the input tab calculates and shows the result tab.
xdotool key Return

calculation_file >"$scratch/expected.ber"
keys_to "$main" key alt+s
choose_file "$scratch/start"
wait_until "Save as has written start.ber" test -f "$scratch/start.ber"
wait_until "the save dialog has gone" no_dialog
same_bytes "$scratch/start.ber" "$scratch/expected.ber"

# 30 bytes: a left side of 12.5, then top and bottom; the right side breaks
# off after 6 of its 8 bytes. Cut from a whole file: a head that ended a pipe
# early would break off its writer, which pipefail counts as a failure.
calculation_file '\x00\x00\x00\x00\x00\x00\x29\x40' >"$scratch/whole.ber"
head -c 30 "$scratch/whole.ber" >"$scratch/damaged.ber"
keys_to "$main" key alt+f
choose_file "$scratch/damaged.ber"
wait_until "the error box \"Parzello\" shows" find_titled Parzello
keys_to "$found" key Return
wait_until "Enter has closed the error box" no_dialog

# The program goes on, and the damaged file has changed nothing: it saves
# what it held before.
kill -0 "$pid" 2>/dev/null || fail "the program ended after the error box"
calculation_file >"$scratch/expected-after.ber"
keys_to "$main" key alt+s
choose_file "$scratch/after.ber"
wait_until "Save as has written after.ber" test -f "$scratch/after.ber"
wait_until "the save dialog has gone" no_dialog
same_bytes "$scratch/after.ber" "$scratch/expected-after.ber"
kill -0 "$pid" 2>/dev/null || fail "the program ended at the last save"

echo "smoke test ok"
