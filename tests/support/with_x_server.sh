#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, stopped when the command
# ends, also when it crashes or fails.
#
#   with_x_server.sh COMMAND [ARG...]
#
# Xvfb picks a display number that no other server holds (its lock file is
# taken atomically) and writes it to -displayfd only once it accepts
# connections, so the command never reaches for a server that is not there
# yet, however busy the machine is. Only holders of this server's own cookie
# may connect.
#
# By default an X server resets when its last client leaves, and drops every
# connection still being set up: on a busy machine the program's own first
# connection, when an xdotool that a test runs meanwhile comes and goes. So
# this server never resets (-noreset).
set -euo pipefail

for tool in Xvfb xauth; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; scripts/setup --tests installs it" >&2
    exit 1
  fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/parzello-x-XXXXXX")
server=
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap finish EXIT

# The server takes every cookie of its authority file whatever display the
# entry names; clients look for their display's number, added once known.
export XAUTHORITY=$scratch/Xauthority
touch "$XAUTHORITY"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q add :0 MIT-MAGIC-COOKIE-1 "$cookie"

mkfifo "$scratch/display"
Xvfb -displayfd 3 -noreset -auth "$XAUTHORITY" -nolisten tcp -screen 0 1280x1024x24 \
  3>"$scratch/display" >"$scratch/server.log" 2>&1 &
server=$!
if ! read -r -t 60 number <"$scratch/display" || [ -z "$number" ]; then
  echo "FAIL: the virtual X server did not start:" >&2
  cat "$scratch/server.log" >&2
  exit 1
fi
xauth -q add ":$number" MIT-MAGIC-COOKIE-1 "$cookie"

export DISPLAY=:$number
"$@"
