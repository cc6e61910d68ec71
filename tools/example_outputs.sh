#!/usr/bin/env bash
# tools/example_outputs.sh BREL OUTDIR [EXAMPLE...]
# Runs the program BREL on every bundled example (or the ones named) in a
# scratch copy: calculate, print the output list, save and end.  OUTDIR/<name>/
# then holds every file the run wrote beside the component (the input file,
# the result and check lists, the protocol, the exports, the printed PDF's
# text and its page count).  Two such folders from two builds compare with
# `diff -r`: the same component must give the same files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
brel=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
out=$2
shift 2
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for d in "$root"/examples/*/; do names+=("$(basename "$d")"); done
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n' >"$script"
for name in "${names[@]}"; do
  work=$(mktemp -d)
  mkdir -p "$work/comp" "$work/tmp" "$work/dram"
  cp "$root/examples/$name"/* "$work/comp/"
  prefix=$(tr -d '\r\n' <"$root/examples/$name/PREFIX" 2>/dev/null || echo "$name")
  ( cd "$work" && env EXEC="$root/data/exec" DATA="$root/data/data" DRAM="$work/dram" \
      TEMP="$work/tmp" HOME="$work" KWX_UI_SCRIPT="$script" KWX_UI_LOG="$work/ui.log" \
      ${BREL_WORKERS:+BREL_WORKERS=$BREL_WORKERS} "$brel" "$work/comp/$prefix" >/dev/null 2>&1 ) || echo "$name: status $?" >&2
  rm -rf "${out:?}/$name"
  mkdir -p "$out/$name"
  for f in "$work/comp"/*; do
    case "$f" in
      *.pdf) pdftotext -layout "$f" "$out/$name/$(basename "$f").txt"
             pdfinfo "$f" | grep '^Pages:' >"$out/$name/$(basename "$f").pages" ;;
      *.png|*.PNG) ;;
      *) cp "$f" "$out/$name/" ;;
    esac
  done
  grep -v '^process:\|^screenshot:\|^workers:' "$work/ui.log" | sed 's#'"$work"'#WORK#g' >"$out/$name/ui.log"
  rm -rf "$work"
done
