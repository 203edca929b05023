#!/usr/bin/env bash
# Runs a test with its temporary files in a folder of its own, removed when
# the test ends, also when it crashes or fails.
set -euo pipefail
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parzello-test-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch "$@"
