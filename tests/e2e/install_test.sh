#!/usr/bin/env bash
# tests/e2e/install_test.sh BUILD_DIR SOURCE
# The installed program: `cmake --install BUILD_DIR --prefix P`, the
# installation moved elsewhere, then P/bin/brel on a copy of the two-span
# example in a folder outside the checkout, with none of the directory
# settings set: it calculates, prints the output list to a PDF and saves,
# with the user data and temporary folders made under HOME.  Its usage
# names the command as it was called, also through a link to it, never the
# program inside the installation.
set -euo pipefail
build=$1
src=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; [ -f "$scratch/err" ] && cat "$scratch/err" >&2; exit 1; }
cmake --install "$build" --prefix "$scratch/first" >"$scratch/install.log" || fail "cmake --install: $(cat "$scratch/install.log")"
mv "$scratch/first" "$scratch/prefix"
p=$scratch/prefix
for f in bin/brel lib/brel/brel lib/brel/exec/Velmarit lib/brel/exec/BRELS.INP share/brel/data/PROFIL; do
  [ -e "$p/$f" ] || fail "the installation has no $f"
done
mkdir -p "$scratch/beams" "$scratch/home" "$scratch/links"
ln -s "$p/bin/brel" "$scratch/links/brel"
for command in "$p/bin/brel" "$scratch/links/brel"; do
  HOME=$scratch/home "$command" --help >"$scratch/out" 2>"$scratch/err" || fail "$command --help ended with status $?"
  [ "$(head -n 1 "$scratch/out")" = "usage: $command Bauteilkennung" ] ||
    fail "$command --help names: $(head -n 1 "$scratch/out")"
done
cp "$src"/examples/two-span/B0001* "$scratch/beams/"
cp "$src/examples/two-span/print.script" "$scratch/print.script"
(
  cd "$scratch/home"
  unset EXEC DATA DRAM TEMP KWX_UI_LOG XDG_DATA_HOME XDG_CACHE_HOME
  export HOME=$scratch/home KWX_UI_SCRIPT=$scratch/print.script KWX_UI_LOG=$scratch/ui.log
  "$p/bin/brel" "$scratch/beams/B0001" >"$scratch/out" 2>"$scratch/err"
) || fail "the installed program ended with status $?"
pdf=$scratch/beams/B0001-.pdf
[ "$(head -c 5 "$pdf" 2>/dev/null)" = "%PDF-" ] || fail "no PDF $pdf"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -gt 5 ] || fail "the PDF has ${pages:-no} pages"
text=$(pdftotext "$pdf" -)
grep -q "Punktlager an den Abschnittsenden" <<<"$text" || fail "the PDF shows not the beam's supports"
grep -q "Gedruckt als PDF" "$scratch/ui.log" || fail "the transcript names no print: $(cat "$scratch/ui.log")"
[ -d "$scratch/home/.local/share/brel" ] || fail "no user data folder under HOME"
[ -d "$scratch/home/.cache/brel/tmp" ] || fail "no temporary folder under HOME"
echo "the installed program printed $pages pages"
