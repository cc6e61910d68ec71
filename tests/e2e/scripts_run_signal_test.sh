#!/usr/bin/env bash
# tests/e2e/scripts_run_signal_test.sh PROGRAM_DIR SOURCE
# SIGTERM to `scripts/run two-span` (to the script alone, not to its
# process group) while the program's window is open ends the program too:
# the run hands the signal on, brel ends as on a SIGTERM of its own (status
# 143, its message on standard error) and the run ends with that status.
# Needs a display (run it under Xvfb).
set -euo pipefail
program=$1
src=$2
[ -n "${DISPLAY:-}" ] || { echo "no display: run it under Xvfb" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-run-signal.XXXXXX")
run_pid=
brel_pid=
cleanup() {
  # Whatever the outcome, nothing of this test is left running.
  [ -n "$brel_pid" ] && kill -KILL "$brel_pid" 2>/dev/null
  if [ -n "$run_pid" ]; then
    for p in $(pgrep -P "$run_pid" 2>/dev/null || true); do kill -KILL "$p" 2>/dev/null || true; done
    kill -KILL "$run_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; [ -f "$scratch/err" ] && cat "$scratch/err" >&2; exit 1; }
copy=$scratch/checkout
mkdir -p "$copy/data"
cp -r "$src/scripts" "$src/examples" "$copy/"
cp -r "$src/data/exec" "$src/data/data" "$copy/data/"
log=$scratch/ui.log
(
  cd "$scratch"
  unset EXEC DATA DRAM TEMP KWX_UI_SCRIPT
  export HOME=$scratch TMPDIR=$scratch BREL_PROGRAM_DIR=$program KWX_UI_LOG=$log SDL_VIDEODRIVER=x11
  exec "$copy/scripts/run" --fresh two-span >"$scratch/out" 2>"$scratch/err"
) &
run_pid=$!
# The window is open when the main window's sheet is in the transcript
# (a guard of 60 s against a start that never comes).
for _ in $(seq 600); do
  grep -q '^sheet: ' "$log" 2>/dev/null && break
  kill -0 "$run_pid" 2>/dev/null || fail "scripts/run ended before the window opened"
  sleep 0.1
done
grep -q '^sheet: ' "$log" || fail "the window did not open"
brel_pid=$(pgrep -P "$run_pid" -x brel || true)
[ -n "$brel_pid" ] || fail "no program brel under scripts/run"
kill -TERM "$run_pid"
# Both end by themselves (a guard of 10 s against one that hangs).
for _ in $(seq 100); do
  kill -0 "$brel_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$brel_pid" 2>/dev/null && fail "brel still runs after SIGTERM to scripts/run"
brel_pid=
rc=0
wait "$run_pid" || rc=$?
run_pid=
[ "$rc" -eq 143 ] || fail "scripts/run ended with status $rc, not the program's 143"
grep -q '^brel: Signal SIGTERM erhalten, Programm beendet$' "$scratch/err" || fail "brel did not end by the signal"
grep -q '^signal: SIGTERM$' "$log" || fail "the transcript names no signal"
grep -q '^run: the program ended with status 143$' "$scratch/err" || fail "the run does not name the status"
echo "SIGTERM to scripts/run ended brel"
