#!/usr/bin/env bash
# What the tests that drive the real program in a virtual X server share:
# a scratch folder, starting the program in German, waiting for its windows,
# typing into them, and the calculation file of the start values. Sourced by
# a script that tests/support/with_x_server.sh runs, after it has set
# $program.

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

# A step that breaks off the test names itself, instead of ending it silently.
trap 'fail "$BASH_COMMAND (line $LINENO) ended with exit code $?"' ERR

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
  found=$(xdotool search --onlyvisible --all --pid "$pid" --name "^$1\$" 2>/dev/null | sed -n 1p)
  [ -n "$found" ]
}

# Gives a window the keyboard; there is no window manager to do that. X
# refuses the focus to a window that was found as it was mapped but is not
# viewable yet, and xdotool then ends with an X error.
take_keyboard() { xdotool windowfocus --sync "$1" 2>/dev/null; }

# Sends keys to a window after giving it the keyboard.
keys_to() {
  local window=$1
  shift
  wait_until "window $window takes the keyboard" take_keyboard "$window"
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

# Starts the program in German with the arguments given, in a home of its
# own, and waits for its main window; its process id in $pid, the window in
# $main. A German locale that glibc may not have generated: Qt takes the
# language from the environment all the same, so the decimal separator is a
# comma.
start_program() {
  export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -p -m 700 "$scratch/runtime"
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$program" "$@" >"$scratch/program.log" 2>&1 </dev/null &
  pid=$!
  wait_until "the main window \"Parzello 1.0\" shows" find_titled 'Parzello 1\.0'
  main=$found
}

# Ends the program started last.
stop_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}
