#!/usr/bin/env bash
# Runs the built program as a user runs it in a terminal, with no display at
# all: --help, --version, and the mistakes that give the usage and exit 2.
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

# Each of these is a mistake: usage on standard error, nothing on standard
# output, exit code 2, and no window (there is no display to show one on).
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
  head -n 1 "$scratch/err" | grep -qF "parzello: " || fail "$what: no message first"
  grep -qF -- "$message" "$scratch/err" || fail "$what: the message does not say \"$message\""
  grep -q '^Aufruf: ' "$scratch/err" || fail "$what: no usage on standard error"
done

echo "command line ok"
