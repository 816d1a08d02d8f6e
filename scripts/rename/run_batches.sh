#!/usr/bin/env bash
# The rename as names-only commits on the current branch of a clean checkout:
#   1 classes and their files, 2 controls and their object names, 3 stored names as English
#   constants, 4 the other names (functions, members, variables, macros), 5 the docs.
# usage: run_batches.sh CHECKOUT        CHECK=1: build (-j4, warnings as errors) and run ctest after each batch
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
OUT="${RENAME_OUT:-/tmp/rename-out}"; mkdir -p "$OUT"  # plan, warnings and residue, outside the checkout
ROOT="$(cd "$1" && pwd)"
cd "$ROOT"
if [ -n "$(git status --porcelain)" ]; then echo "checkout not clean" >&2; exit 1; fi
python3 "$HERE/gen_plan.py" "$ROOT" > "$OUT/plan.tsv" 2> "$OUT/gen.err"
grep -v '^WARN' "$OUT/gen.err" >&2 || true
check() {
  [ "${CHECK:-0}" = 1 ] || return 0
  export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_WERROR=ON >/dev/null
  cmake --build build -j4
  (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j4 --timeout 600)
}
commit() { git add -A; git commit -q -m "$1"; echo "committed: $1"; }
python3 "$HERE/apply.py" . "$OUT/plan.tsv" --only=classes --no-docs
python3 "$HERE/class_strings.py" . "$OUT/plan.tsv"
check; commit "Names in English: classes and the files that hold them (names only)"
python3 "$HERE/apply.py" . "$OUT/plan.tsv" --only=controls --no-docs
check; commit "Names in English: controls, their handlers and their object names (names only)"
python3 "$HERE/apply.py" . "$OUT/plan.tsv" --only=constants --no-docs
check; commit "Names in English: constants that hold stored field names, the strings unchanged (names only)"
python3 "$HERE/apply.py" . "$OUT/plan.tsv" --only=names --no-docs
check; commit "Names in English: functions, members, variables and macros (names only)"
python3 "$HERE/apply.py" . "$OUT/plan.tsv" --only=docs
python3 "$HERE/docs_names.py" .
commit "Architecture notes and glossary: the English names and the naming convention"
python3 "$HERE/check.py" . --strings > "$OUT/residue.txt"; grep '^#' "$OUT/residue.txt"
