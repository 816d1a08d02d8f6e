#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of its own (build-sanitize) and runs the tests there through ctest. Any memory
# error or undefined behaviour a test meets stops that test and fails the run.
#
#   scripts/sanitize.sh                      build everything, run every test through ctest
#   scripts/sanitize.sh test_platform_grid   build only these test programs (and what they
#                                            need) and run each whole, as one process
#
# Environment:
#   CXX                        the compiler (clang++-14 works as well as the system's g++)
#   VEXA_SANITIZE_DIR          the build folder (default build-sanitize)
#   VEXA_SANITIZE_JOBS         parallel compile and test jobs (default: the number of cores)
#   VEXA_WERROR                ON treats warnings as errors, as CI does
# The whole suite under the sanitizers takes several times as long as ./test.sh: run it before
# a change that touches memory or object lifetimes (windows deleted while shown, grids, buffers).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
BUILD_DIR="${VEXA_SANITIZE_DIR:-build-sanitize}"
JOBS="${VEXA_SANITIZE_JOBS:-$(nproc)}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# -O1 keeps the instrumented tests fast enough; line tables name file and line in each report.
# Undefined behaviour is not recovered from, so that a report fails its test.
FLAGS="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
  -DVEXA_BUILD_BENCH=OFF -DVEXA_WERROR="${VEXA_WERROR:-OFF}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$BUILD_DIR" --parallel "$JOBS" --target "$@"
else
  cmake --build "$BUILD_DIR" --parallel "$JOBS"
fi
# Leaks are not looked for: the Qt and font libraries keep what they allocate until the end.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
if [ $# -gt 0 ]; then
  failed=0
  for program in "$@"; do
    # Each program in a temporary home of its own, so that nothing it writes stays behind.
    home="$(mktemp -d)"
    if HOME="$home" VEXA_HOME="$home" "$BUILD_DIR/tests/$program"; then
      echo "$program: clean"
    else
      echo "$program: FAILED"
      failed=$((failed + 1))
    fi
    rm -rf "$home"
  done
  exit $((failed > 0))
fi
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$JOBS" --timeout 1800
