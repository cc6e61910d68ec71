#!/usr/bin/env bash
# tests/e2e/scripts_run_test.sh PROGRAM_DIR SOURCE
# The newcomer's command: in a scratch copy of the checkout SOURCE (its
# scripts, examples and data), `scripts/run --fresh two-span` with the
# example's print script runs the program of PROGRAM_DIR (BREL_PROGRAM_DIR,
# so that nothing is built), names the files it wrote and the printed PDF,
# and that PDF is there, beside the component in run/two-span/.
set -euo pipefail
program=$1
src=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-scripts-run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; [ -f "$scratch/out" ] && cat "$scratch/out" "$scratch/err" >&2; exit 1; }
copy=$scratch/checkout
mkdir -p "$copy/data"
cp -r "$src/scripts" "$src/examples" "$copy/"
cp -r "$src/data/exec" "$src/data/data" "$copy/data/"
# A copy left by an earlier run, with work of its own: --fresh replaces it.
mkdir -p "$copy/run/two-span"
echo stale >"$copy/run/two-span/EARLIER.TXT"
(
  cd "$scratch"
  unset EXEC DATA DRAM TEMP KWX_UI_SCRIPT KWX_UI_LOG
  export HOME=$scratch TMPDIR=$scratch BREL_PROGRAM_DIR=$program
  "$copy/scripts/run" --fresh two-span "$copy/examples/two-span/print.script" >"$scratch/out" 2>"$scratch/err"
) || fail "scripts/run ended with status $?"

prefix=$(tr -d '\r\n' <"$src/examples/two-span/PREFIX")
pdf=$(sed -n 's/^run: printed output list: //p' "$scratch/out")
[ "$pdf" = "$copy/run/two-span/$prefix-.pdf" ] || fail "the run names the PDF '$pdf'"
[ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "$pdf is no PDF"
[ "$(tail -c 6 "$pdf" | tr -d '\n')" = "%%EOF" ] || fail "$pdf is not complete"
grep -qx "run: the program wrote in $copy/run/two-span/:" "$scratch/out" || fail "the run names no folder"
# Every file named is there, the saved input file among them, and nothing
# the run did not write (the example's own description) is named.
named=$(sed -n 's/^  //p' "$scratch/out")
grep -qx "$prefix-.INP" <<<"$named" || fail "the saved input file is not named"
grep -qx "$prefix-.pdf" <<<"$named" || fail "the PDF is not among the files named"
grep -qx "README.md" <<<"$named" && fail "a file the run did not write is named"
while IFS= read -r f; do [ -f "$copy/run/two-span/$f" ] || fail "$f is named but not there"; done <<<"$named"
[ ! -e "$copy/run/two-span/EARLIER.TXT" ] || fail "--fresh kept the earlier copy"
diff -r "$src/examples" "$copy/examples" >/dev/null || fail "the run changed examples/"
[ ! -e "$copy/build-release" ] || fail "the run built the program although BREL_PROGRAM_DIR names it"
echo "scripts/run printed $pdf"
