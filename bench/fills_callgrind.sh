#!/usr/bin/env bash
# bench/fills_callgrind.sh [BREL]: runs the two-span example's calculation
# script under callgrind (no window) and prints the instructions of the whole
# run and the share that goes into the UI runtime's fills and the copies to
# the front buffer (inclusive costs of the entry points; End_Draw also runs
# inside pxRect, so the sum is an upper bound).  BREL defaults to the release
# build, build-release/brel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
brel=${1:-$root/build-release/brel}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tmp" "$work/dram"
cp "$root"/examples/two-span/* "$work/"
prefix=$(cat "$root/examples/two-span/PREFIX")
env -u DISPLAY EXEC="$root/data/exec" DATA="$root/data/data" DRAM="$work/dram" TEMP="$work/tmp" HOME="$work" \
    KWX_UI_SCRIPT="$root/examples/two-span/calculate.script" KWX_UI_LOG="$work/ui.log" \
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$brel" "$work/$prefix" >"$work/run.txt" 2>&1
callgrind_annotate --inclusive=yes --threshold=100 "$work/cg.out" 2>/dev/null | awk '
  /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
  / \?\?\?:(pxRect|pxFill|Screen_Clear|pxFlsh|kwxui::Sync_Front|kwxui::End_Draw|kwxui::Present_All)\(/ {
    v = $1; gsub(",", "", v); name = $0; sub(/.*\?\?\?:/, "", name); sub(/ \[.*/, "", name)
    printf "%14d  %5.2f %%  %s\n", v, 100 * v / total, name; fills += v
  }
  END { printf "%14d  %5.2f %%  fills and front copies, of %d instructions\n", fills, 100 * fills / total, total }'
