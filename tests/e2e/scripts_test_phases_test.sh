#!/usr/bin/env bash
# tests/e2e/scripts_test_phases_test.sh SOURCE
# scripts/test runs each of its phases (the sanitizer suite, the release
# suite, the fuzz harnesses) though an earlier one failed, and ends with
# status 1 and a line naming every phase that failed; a failed build ends it
# before any suite.  In a scratch copy of the scripts, setup, build and fuzz
# are stand-ins that note their call, and a stand-in ctest on PATH notes
# the tree it runs in and fails in the trees it is told to.
set -euo pipefail
src=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-test-phases.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
copy=$scratch/checkout
mkdir -p "$copy/build" "$copy/build-release" "$scratch/bin"
cp -r "$src/scripts" "$copy/"
log=$scratch/calls
# A stand-in notes its name and arguments, and fails when its name is in
# the list BREL_STUB_FAIL.
stub() {
  cat >"$1" <<EOF_STUB
#!/usr/bin/env bash
name=$2
[ "\$name" = ctest ] && name=ctest:\$(basename "\$PWD")
echo "\$name \$*" >>"$log"
case " \${BREL_STUB_FAIL:-} " in *" \$name "*) exit 8 ;; esac
exit 0
EOF_STUB
  chmod +x "$1"
}
stub "$copy/scripts/setup" setup
stub "$copy/scripts/build" build
stub "$copy/scripts/fuzz" fuzz
stub "$scratch/bin/ctest" ctest

# Which stand-ins fail; the arguments; the status; the calls in order
# (first words); what the last line of stderr names ("" for nothing).
cases=(
  "ctest:build||1|setup build build ctest:build ctest:build-release fuzz|test: failed: sanitizer suite (build/)"
  "||0|setup build build ctest:build ctest:build-release fuzz|"
  "ctest:build-release fuzz||1|setup build build ctest:build ctest:build-release fuzz|test: failed: release suite (build-release/), fuzz harnesses (build-fuzz/)"
  "ctest:build ctest:build-release|-R Two|1|setup build build ctest:build ctest:build-release|test: failed: sanitizer suite (build/), release suite (build-release/)"
  "build||8|setup build|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r failing args status calls named <<<"$c"
  rm -f "$log"
  rc=0
  # shellcheck disable=SC2086
  (unset BREL_JOBS; PATH=$scratch/bin:$PATH BREL_STUB_FAIL=$failing "$copy/scripts/test" $args) \
    >"$scratch/out" 2>"$scratch/err" || rc=$?
  [ "$rc" = "$status" ] || fail "[$failing] ended with status $rc, not $status: $(cat "$scratch/err")"
  got=$(cut -d' ' -f1 "$log" | paste -sd' ' -)
  [ "$got" = "$calls" ] || fail "[$failing] ran '$got', not '$calls'"
  last=$(grep '^test: ' "$scratch/err" | tail -n 1 || true)
  [ "$last" = "$named" ] || fail "[$failing] named '$last', not '$named'"
  # Further arguments go to both suites and nothing else.
  if [ -n "$args" ]; then
    [ "$(grep -c -- " $args\$" "$log")" = 2 ] || fail "the arguments '$args' went not to both suites: $(cat "$log")"
  fi
done
echo "scripts/test: every phase runs, each failed one named"
