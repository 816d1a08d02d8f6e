#!/usr/bin/env bash
# Rename a clean checkout: propose the plan from its code (overrides.tsv wins), apply it, list
# what is left.  usage: run.sh CHECKOUT   (the checkout must be clean: it is the plan's source)
set -euo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
OUT="${RENAME_OUT:-/tmp/rename-out}"; mkdir -p "$OUT"  # plan, warnings and residue, outside the checkout
ROOT="$(cd "$1" && pwd)"
if [ -n "$(git -C "$ROOT" status --porcelain)" ]; then echo "checkout not clean" >&2; exit 1; fi
python3 "$HERE/gen_plan.py" "$ROOT" > "$OUT/plan.tsv" 2> "$OUT/gen.err"
grep -v '^WARN' "$OUT/gen.err" >&2 || true
python3 "$HERE/apply.py" "$ROOT" "$OUT/plan.tsv"
python3 "$HERE/check.py" "$ROOT" --strings > "$OUT/residue.txt"
grep '^#' "$OUT/residue.txt"
