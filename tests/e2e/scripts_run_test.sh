#!/usr/bin/env bash
# tests/e2e/scripts_run_test.sh PROGRAM_DIR SOURCE
# The newcomer's command: in a scratch copy of the checkout SOURCE (its
# scripts, examples and data), `scripts/run --fresh two-span` with the
# example's print script runs the program of PROGRAM_DIR (BREL_PROGRAM_DIR,
# so that nothing is built), names the files it wrote and the printed PDF,
# and that PDF is there, beside the component in run/two-span/.  Mistakes
# (an example that is not there, a script that is not there, a component
# inside the checkout) end non-zero with a message and write nothing; --help
# prints the run's own usage.  On a read-only fresh copy of the checkout (a
# read-only bind mount in a mount namespace of the test's own) the run ends
# with status 2 and a line "run: ..." naming what to do, unless
# BREL_PROGRAM_DIR and BREL_RUN_DIR give it folders it can use; then it
# prints.  A component in a read-only folder is refused the same way.  On a
# copy whose files and folders have lost their write bits (chmod -R a-w), as
# a user other than root, the refusal's advice taken prints, --fresh
# replaces the copy it made, and that copy kept read-only is refused with
# status 2 before the program starts.
set -euo pipefail
program=$1
src=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-scripts-run.XXXXXX")
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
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

# Mistakes: a message, a non-zero status, and nothing new anywhere.
before=$(cd "$scratch" && find . -path ./out -prune -o -path ./err -prune -o -print | sort)
for args in "two_span" "two-span $scratch/no/such.script" "$copy/examples/two-span/$prefix" "--hepl two-span"; do
  rc=0
  # shellcheck disable=SC2086
  (cd "$copy" && unset EXEC DATA DRAM TEMP && HOME=$scratch TMPDIR=$scratch BREL_PROGRAM_DIR=$program \
    "$copy/scripts/run" $args) >"$scratch/out" 2>"$scratch/err" || rc=$?
  [ "$rc" -ne 0 ] || fail "scripts/run $args ended with status 0"
  grep -q '^run: ' "$scratch/err" || fail "scripts/run $args gave no message"
  [ "$(cd "$scratch" && find . -path ./out -prune -o -path ./err -prune -o -print | sort)" = "$before" ] ||
    fail "scripts/run $args wrote files"
done
"$copy/scripts/run" --help >"$scratch/out" 2>"$scratch/err" || fail "scripts/run --help ended with status $?"
grep -q '^scripts/run \[--fresh\] COMPONENT \[SCRIPT\]' "$scratch/out" || fail "scripts/run --help prints no usage"
[ ! -s "$scratch/err" ] || fail "scripts/run --help wrote to stderr"

# A read-only fresh copy: no run/, no build tree.
ro=$scratch/ro-checkout
mkdir -p "$ro/data" "$scratch/ro-beams" "$scratch/runs"
cp -r "$src/scripts" "$src/examples" "$ro/"
cp -r "$src/data/exec" "$src/data/data" "$ro/data/"
cp "$src"/examples/two-span/"$prefix"* "$scratch/ro-beams/"
# Runs scripts/run ARGS with the settings before them (NAME=VALUE...) on the
# read-only copy and the read-only folder of beams; its status is in rc.
ro_run() {
  local settings=()
  while [[ "${1:-}" == *=* ]]; do settings+=("$1"); shift; done
  rc=0
  (
    cd "$scratch"
    unset EXEC DATA DRAM TEMP KWX_UI_SCRIPT KWX_UI_LOG BREL_PROGRAM_DIR BREL_RUN_DIR
    export HOME=$scratch TMPDIR=$scratch
    # shellcheck disable=SC2016
    exec unshare -m bash -c 'for d in "$1" "$2"; do mount --bind "$d" "$d" && mount -o remount,bind,ro "$d" "$d" || exit 99; done
      shift 2; exec env "$@"' ro "$ro" "$scratch/ro-beams" "${settings[@]}" "$ro/scripts/run" "$@"
  ) >"$scratch/out" 2>"$scratch/err" || rc=$?
}
rc=0
# shellcheck disable=SC2016
unshare -m bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" && ! touch "$1/probe"' ro "$ro" \
  >"$scratch/out" 2>"$scratch/err" || rc=$?
if [ "$rc" != 0 ]; then
  echo "read-only checkout: skipped, no read-only bind mount here (unshare -m with mount: status $rc: $(cat "$scratch/err"))"
else
  # The folders the run needs lie in the checkout: refused before anything
  # is built, with what to do.
  ro_run two-span "$ro/examples/two-span/print.script"
  [ "$rc" = 2 ] || fail "on a read-only checkout scripts/run ended with status $rc"
  head -n 1 "$scratch/err" | grep -q "^run: $ro/build-release cannot be written" || fail "the read-only build tree is not named"
  grep -q "cmake --install" "$scratch/err" && grep -q "BREL_PROGRAM_DIR=" "$scratch/err" ||
    fail "the refusal names neither an installation nor BREL_PROGRAM_DIR"
  ro_run "BREL_PROGRAM_DIR=$program" two-span "$ro/examples/two-span/print.script"
  [ "$rc" = 2 ] || fail "with BREL_PROGRAM_DIR on a read-only checkout scripts/run ended with status $rc"
  grep -q "^run: $ro/run cannot be written.*BREL_RUN_DIR=" "$scratch/err" || fail "the read-only run/ is not named with BREL_RUN_DIR"
  [ "$(wc -l <"$scratch/err")" = 1 ] || fail "more than the run's line on stderr"
  # A component of one's own in a read-only folder.
  ro_run "BREL_PROGRAM_DIR=$program" "BREL_RUN_DIR=$scratch/runs" "$scratch/ro-beams/$prefix"
  [ "$rc" = 2 ] || fail "a component in a read-only folder: status $rc"
  grep -q "^run: the folder $scratch/ro-beams of component .* cannot be written" "$scratch/err" ||
    fail "the read-only folder of the component is not named"
  [ -z "$(ls -A "$scratch/runs")" ] || fail "a refused run wrote in BREL_RUN_DIR: $(ls -A "$scratch/runs")"
  # Folders of its own: the run prints as in a checkout of one's own.
  ro_run "BREL_PROGRAM_DIR=$program" "BREL_RUN_DIR=$scratch/runs" two-span "$ro/examples/two-span/print.script"
  [ "$rc" = 0 ] || fail "with BREL_PROGRAM_DIR and BREL_RUN_DIR on a read-only checkout: status $rc"
  grep -qx "run: printed output list: $scratch/runs/two-span/$prefix-.pdf" "$scratch/out" || fail "no PDF in BREL_RUN_DIR"
  [ "$(head -c 5 "$scratch/runs/two-span/$prefix-.pdf")" = "%PDF-" ] || fail "the PDF in BREL_RUN_DIR is no PDF"
  [ -d "$scratch/runs/tmp" ] && [ -d "$scratch/runs/exec" ] && [ -d "$scratch/runs/dram" ] ||
    fail "the program's folders are not in BREL_RUN_DIR: $(ls "$scratch/runs")"
  [ ! -e "$ro/run" ] || fail "the run made run/ in the read-only checkout"
  echo "read-only checkout: refused with what to do; printed with BREL_PROGRAM_DIR and BREL_RUN_DIR"
fi

# A checkout whose modes are read-only, as a user other than root (root
# writes whatever the modes): the uid of nobody when the test runs as root.
modes=$scratch/modes-checkout
user_home=$scratch/modes-home
mkdir -p "$modes/data" "$user_home"
cp -r "$src/scripts" "$src/examples" "$modes/"
cp -r "$src/data/exec" "$src/data/data" "$modes/data/"
chmod -R a-w "$modes"
chmod a+rx "$scratch"
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$user_home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
# Runs scripts/run ARGS with the settings before them (NAME=VALUE...) on the
# copy with read-only modes as that user; its status is in rc.
modes_run() {
  local settings=()
  while [[ "${1:-}" == *=* ]]; do settings+=("$1"); shift; done
  rc=0
  (
    cd "$user_home"
    unset EXEC DATA DRAM TEMP KWX_UI_SCRIPT KWX_UI_LOG BREL_PROGRAM_DIR BREL_RUN_DIR
    export HOME=$user_home TMPDIR=$user_home
    exec "${as_user[@]}" env "${settings[@]}" "$modes/scripts/run" "$@"
  ) >"$scratch/out" 2>"$scratch/err" || rc=$?
}
if [ ${#as_user[@]} -gt 0 ] && ! command -v setpriv >/dev/null 2>&1; then
  echo "read-only modes: skipped, running as root without setpriv to become another user"
else
  modes_run two-span "$modes/examples/two-span/print.script"
  [ "$rc" = 2 ] || fail "on a checkout with read-only modes scripts/run ended with status $rc"
  grep -q "^run: and run with BREL_PROGRAM_DIR=~/brel-build BREL_RUN_DIR=~/brel-run" "$scratch/err" ||
    fail "the refusal on a checkout with read-only modes gives no folders of one's own"
  # The advice, with the program built here in place of ~/brel-build; twice,
  # the second time with --fresh over the copy the first one made, its
  # modes read-only as an earlier run may have left them.
  # shellcheck disable=SC2086
  for fresh in "" --fresh; do
    [ -z "$fresh" ] || chmod -R a-w "$user_home/brel-run/two-span"
    modes_run "BREL_PROGRAM_DIR=$program" "BREL_RUN_DIR=$user_home/brel-run" $fresh two-span \
      "$modes/examples/two-span/print.script"
    [ "$rc" = 0 ] || fail "the refusal's advice taken on a checkout with read-only modes ${fresh:+($fresh) }ended with status $rc"
    grep -q "^brel:" "$scratch/err" && fail "the program wrote errors ${fresh:+($fresh)}"
    modes_pdf=$user_home/brel-run/two-span/$prefix-.pdf
    grep -qx "run: printed output list: $modes_pdf" "$scratch/out" || fail "no PDF named ${fresh:+($fresh)}"
    [ "$(head -c 5 "$modes_pdf")" = "%PDF-" ] && [ "$(tail -c 6 "$modes_pdf" | tr -d '\n')" = "%%EOF" ] ||
      fail "$modes_pdf is no complete PDF ${fresh:+($fresh)}"
    grep -qx "  $prefix-.INP" "$scratch/out" || fail "the input was not saved ${fresh:+($fresh)}"
  done
  # The kept copy, read-only again, run without --fresh: refused before the
  # program starts, the copy as it was.
  chmod -R a-w "$user_home/brel-run/two-span"
  kept=$(cd "$user_home/brel-run/two-span" && find . -type f -exec md5sum {} + | sort)
  modes_run "BREL_PROGRAM_DIR=$program" "BREL_RUN_DIR=$user_home/brel-run" two-span \
    "$modes/examples/two-span/print.script"
  [ "$rc" = 2 ] || fail "a kept copy that cannot be written: status $rc"
  grep -q "^run: the kept copy $user_home/brel-run/two-span of example two-span cannot be written.*--fresh" "$scratch/err" ||
    fail "the kept copy that cannot be written is not named with what to do"
  [ "$(wc -l <"$scratch/err")" = 1 ] || fail "more than the run's line on stderr: $(cat "$scratch/err")"
  [ "$(cd "$user_home/brel-run/two-span" && find . -type f -exec md5sum {} + | sort)" = "$kept" ] ||
    fail "the refused run changed the kept copy"
  diff -r "$src/examples" "$modes/examples" >/dev/null || fail "the run changed the checkout's examples/"
  echo "read-only modes: the refusal's advice taken printed, --fresh replaced the copy, a kept read-only copy was refused"
fi
echo "scripts/run printed $pdf"
