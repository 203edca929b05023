#!/usr/bin/env bash
# Runs the built program as a user runs it in a terminal, with no display at
# all: --help, --version, the mistakes that say what is wrong and exit 2, the
# window refused for want of a display, and the headless modes that succeed
# without a word on standard error, as root and as another user.
#
#   check_command_line.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parzello-cli-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program with the arguments given; its exit code in $code, what it
# wrote in $scratch/out and $scratch/err.
run() {
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 \
    "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || code=$?
}

run --help
[ "$code" -eq 0 ] || fail "--help exits with $code: $(cat "$scratch/err")"
grep -q '^Aufruf: .*parzello \[Optionen\] \[DATEI.ber\]$' "$scratch/out" \
  || fail "--help shows no German usage line: $(head -n 3 "$scratch/out")"
grep -q -- '--version' "$scratch/out" || fail "--help does not list --version"
[ ! -s "$scratch/err" ] || fail "--help writes on standard error: $(cat "$scratch/err")"

run --version
[ "$code" -eq 0 ] || fail "--version exits with $code"
[ "$(cat "$scratch/out")" = "Parzello $version" ] || fail "--version says: $(cat "$scratch/out")"

# Each of these is a mistake: what is wrong and where the help is on standard
# error, nothing on standard output, exit code 2, and no window (there is no
# display to show one on).
mistakes=(
  "two files|a.ber b.ber|nur eine Berechnungsdatei"
  "unknown option|--colour a.ber|colour"
  "unknown short option|-x a.ber|'x'"
  "--help with a file|--help a.ber|--help steht allein"
  "--version with --help|--version --help|steht allein"
)
for mistake in "${mistakes[@]}"; do
  IFS='|' read -r what arguments message <<<"$mistake"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  run $arguments
  [ "$code" -eq 2 ] || fail "$what: exit code $code instead of 2"
  [ ! -s "$scratch/out" ] || fail "$what: writes on standard output"
  [ "$(wc -l <"$scratch/err")" -eq 2 ] || fail "$what: not two lines: $(cat "$scratch/err")"
  head -n 1 "$scratch/err" | grep -qF "parzello: " || fail "$what: no message first"
  head -n 1 "$scratch/err" | grep -qF -- "$message" \
    || fail "$what: the message does not say \"$message\""
  [ "$(tail -n 1 "$scratch/err")" = "Mehr dazu: parzello --help" ] \
    || fail "$what: no pointer to --help: $(cat "$scratch/err")"
done

# The window without any display: one German sentence, not Qt's abort.
for arguments in "" "$scratch/none.ber"; do
  # shellcheck disable=SC2086 # no argument, or one
  run $arguments
  [ "$code" -eq 1 ] || fail "no display (${arguments:-no file}): exit code $code instead of 1"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "no display: not one line: $(cat "$scratch/err")"
  grep -q -- '--export.*--report' "$scratch/err" || fail "no display: $(cat "$scratch/err")"
  grep -q 'keine Anzeige' "$scratch/err" || fail "no display: $(cat "$scratch/err")"
done

# The headless modes that succeed print nothing on standard error, as root
# (where Qt finds no runtime folder of the user's) and as any other user.
python3 -c '
import struct, sys
heading = "Garten".encode("cp1252")
sys.stdout.buffer.write(struct.pack("<7dBi", 28.45, 22.35, 24.15, 19.7, 5, 4, 6.3, 1,
                                    len(heading)) + heading)' >"$scratch/garden.ber"
chmod 755 "$scratch"
chmod 644 "$scratch/garden.ber"
as_user() {
  local user=$1
  shift
  if [ "$user" = "$(id -un)" ]; then
    "$@"
  else
    local home
    home=$(mktemp -d "$scratch/home-XXXXXX")
    chown "$user" "$home"
    setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
      env -u XDG_RUNTIME_DIR HOME="$home" "$@"
  fi
}
users=("$(id -un)")
[ "$(id -u)" -ne 0 ] || users+=(nobody)
for user in "${users[@]}"; do
  out=$(mktemp -d "$scratch/out-XXXXXX")
  chmod 777 "$out"
  for target in plan.pdf plan.svg plan.dxf; do
    code=0
    as_user "$user" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
      LANG=de_DE.UTF-8 "$program" --export "$out/$target" "$scratch/garden.ber" \
      >"$scratch/out" 2>"$scratch/err" </dev/null || code=$?
    [ "$code" -eq 0 ] || fail "$user: --export $target exits with $code: $(cat "$scratch/err")"
    [ ! -s "$scratch/err" ] || fail "$user: --export $target writes: $(cat "$scratch/err")"
    [ -s "$out/$target" ] || fail "$user: --export $target writes no file"
  done
  code=0
  as_user "$user" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
    LANG=de_DE.UTF-8 "$program" --report "$scratch/garden.ber" \
    >"$scratch/out" 2>"$scratch/err" </dev/null || code=$?
  [ "$code" -eq 0 ] || fail "$user: --report exits with $code: $(cat "$scratch/err")"
  [ ! -s "$scratch/err" ] || fail "$user: --report writes: $(cat "$scratch/err")"
  grep -q 'Fläche' "$scratch/out" || fail "$user: --report says no area"
done

echo "command line ok"
