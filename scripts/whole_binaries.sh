#!/usr/bin/env bash
# Runs every test program of a build once whole, as one process (ctest runs each test in a
# process of its own, so a test that leaves program-wide state behind for a later one passes
# there and fails here). The programs run side by side, each offscreen and in a temporary home of
# its own; the output of a failed program is printed. Ends with "N passed, N failed" and fails
# when any program failed.
#
#   scripts/whole_binaries.sh [build folder]      (default: $VEXA_BUILD_DIR or build)
#   VEXA_SHUFFLE_SEED=N scripts/whole_binaries.sh   each program in its own order, shuffled
#                                                  with seed N (0: a new seed each run)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$(realpath "${1:-${VEXA_BUILD_DIR:-build}}")"
RESULTS="$(mktemp -d)"
trap 'rm -rf "$RESULTS"' EXIT
export BUILD_DIR RESULTS QT_QPA_PLATFORM=offscreen
SHUFFLE=""
if [ -n "${VEXA_SHUFFLE_SEED:-}" ]; then SHUFFLE="--gtest_shuffle --gtest_random_seed=$VEXA_SHUFFLE_SEED"; fi
export SHUFFLE

run_one() {
  local program="$1" name home log
  name="$(basename "$program")"
  home="$(mktemp -d)"
  log="$RESULTS/$name.log"
  # shellcheck disable=SC2086
  if (cd "$BUILD_DIR/tests" && HOME="$home" VEXA_HOME="$home" timeout 1800 "$program" --gtest_brief=1 $SHUFFLE) \
      >"$log" 2>&1; then
    touch "$RESULTS/$name.passed"
  else
    touch "$RESULTS/$name.failed"
    echo "== $name failed when run whole:"
    tail -n 60 "$log"
  fi
  rm -rf "$home"
}
export -f run_one

find "$BUILD_DIR/tests" -maxdepth 1 -type f -name 'test_*' -perm -u+x | sort |
  xargs -r -P "$(nproc)" -I{} bash -c 'run_one "$1"' _ {}

passed=$(find "$RESULTS" -name '*.passed' | wc -l)
failed=$(find "$RESULTS" -name '*.failed' | wc -l)
if [ "$failed" -gt 0 ]; then
  echo "Failed when run whole: $(cd "$RESULTS" && ls -- *.failed | sed 's/\.failed$//' | tr '\n' ' ')"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
