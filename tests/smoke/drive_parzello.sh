#!/usr/bin/env bash
# Drives the real program in the X server that xvfb-run started for this test
# alone, the way a German user would: types a length with a decimal comma,
# presses Enter, saves through the real file dialog, opens a damaged file
# and closes the error box, and checks what was written and that the program
# carries on.
#
#   xvfb-run -a bash drive_parzello.sh PROGRAM
set -euo pipefail
program=$1

for tool in xdotool cmp od; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; scripts/setup --tests installs it" >&2
    exit 1
  fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/parzello-smoke-XXXXXX")
pid=
finish() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- the program's windows:" >&2
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    echo "$window \"$(xdotool getwindowname "$window")\"" >&2
  done
  echo "--- what the program wrote:" >&2
  cat "$scratch/program.log" >&2 || true
  exit 1
}

# Runs a check again every tenth of a second until it holds, for at most 20
# seconds.
wait_until() {
  local description=$1
  shift
  for _ in $(seq 200); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting until $description"
    sleep 0.1
  done
  fail "waited in vain until $description"
}

# The program's visible windows other than the main window, one id a line.
other_windows() {
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$main" || true
}

# Puts the id of the only other visible window of the program into $dialog.
find_dialog() {
  local others
  others=$(other_windows)
  [ -n "$others" ] && [ "$(wc -l <<<"$others")" -eq 1 ] || return 1
  dialog=$others
}

no_dialog() { [ -z "$(other_windows)" ]; }

# Puts the id of the program's visible window titled exactly $1 into $found.
find_titled() {
  found=$(xdotool search --onlyvisible --all --pid "$pid" --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}

# Sends keys to a window after giving it the keyboard; there is no window
# manager to do that.
keys_to() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window"
  xdotool "$@"
}

# Chooses a file in the file dialog that the last key opened: the whole
# name typed over whatever the dialog proposes, then Enter.
choose_file() {
  wait_until "a file dialog shows" find_dialog
  if [ "$(xdotool getwindowname "$dialog")" = Parzello ]; then
    fail "an error box shows instead of a file dialog"
  fi
  keys_to "$dialog" key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# The 83 bytes that the start values give: 20.0 four times, 10.0 twice, 14.14,
# the ticked diagonal, and the heading "Grundflächenberechnung" in
# Windows-1252, 22 bytes long. $1 stands in for the left side's 8 bytes.
calculation_file() {
  local left=${1:-'\x00\x00\x00\x00\x00\x00\x34\x40'}
  printf "$left"
  printf '\x00\x00\x00\x00\x00\x00\x34\x40%.0s' 1 2 3
  printf '\x00\x00\x00\x00\x00\x00\x24\x40%.0s' 1 2
  printf '\x48\xe1\x7a\x14\xae\x47\x2c\x40'
  printf '\x01\x16\x00\x00\x00'
  printf 'Grundfl\xe4chenberechnung'
}

same_bytes() {
  cmp "$1" "$2" >/dev/null || {
    echo "expected:" >&2; od -An -tx1 "$2" >&2
    echo "written:" >&2; od -An -tx1 "$1" >&2
    fail "$1 holds other bytes than expected"
  }
}

# A German locale that glibc may not have generated: Qt takes the language
# from the environment all the same, so the decimal separator is a comma.
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$scratch/runtime"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$program" >"$scratch/program.log" 2>&1 </dev/null &
pid=$!

wait_until "the main window \"Parzello 1.0\" shows" find_titled 'Parzello 1\.0'
main=$found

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
# off after 6 of its 8 bytes.
calculation_file '\x00\x00\x00\x00\x00\x00\x29\x40' | head -c 30 >"$scratch/damaged.ber"
keys_to "$main" key alt+f
choose_file "$scratch/damaged.ber"
wait_until "the error box \"Parzello\" shows" find_titled Parzello
keys_to "$found" key Return
wait_until "Enter has closed the error box" no_dialog

# The program goes on: the lengths read before the break stay, and it saves
# them like any other.
kill -0 "$pid" 2>/dev/null || fail "the program ended after the error box"
calculation_file '\x00\x00\x00\x00\x00\x00\x29\x40' >"$scratch/expected-after.ber"
keys_to "$main" key alt+s
choose_file "$scratch/after.ber"
wait_until "Save as has written after.ber" test -f "$scratch/after.ber"
wait_until "the save dialog has gone" no_dialog
same_bytes "$scratch/after.ber" "$scratch/expected-after.ber"
kill -0 "$pid" 2>/dev/null || fail "the program ended at the last save"

echo "smoke test ok"
