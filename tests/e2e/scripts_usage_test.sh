#!/usr/bin/env bash
# tests/e2e/scripts_usage_test.sh SOURCE
# Every command of scripts/ answers -h and --help with its usage on stdout,
# nothing on stderr and status 0, and does nothing else: no tree configured
# or built, nothing installed (dpkg, apt-get and cmake are stand-ins on PATH
# that note a call).  A wrong argument gives the usage on stderr and status
# 2, and does nothing either.
set -euo pipefail
src=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-usage.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
copy=$scratch/checkout
mkdir -p "$copy" "$scratch/bin"
cp -r "$src/scripts" "$copy/"
for tool in dpkg apt-get cmake ctest clang sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$scratch/calls" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
# The command, then a wrong argument of it.
cases=(
  "build|debug"
  "fuzz|--bogus"
  "setup|everything"
  "test|"
  "run|--hepl"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name wrong <<<"$c"
  for option in --help -h; do
    rc=0
    PATH=$scratch/bin:$PATH "$copy/scripts/$name" "$option" >"$scratch/out" 2>"$scratch/err" || rc=$?
    [ "$rc" = 0 ] || fail "scripts/$name $option ended with status $rc: $(cat "$scratch/err")"
    grep -q "^\(usage: \)\{0,1\}scripts/$name" "$scratch/out" || fail "scripts/$name $option printed: $(cat "$scratch/out")"
    [ ! -s "$scratch/err" ] || fail "scripts/$name $option wrote on stderr: $(cat "$scratch/err")"
  done
  if [ -n "$wrong" ]; then
    rc=0
    PATH=$scratch/bin:$PATH "$copy/scripts/$name" "$wrong" >"$scratch/out" 2>"$scratch/err" || rc=$?
    [ "$rc" = 2 ] || fail "scripts/$name $wrong ended with status $rc"
    grep -q "scripts/$name" "$scratch/err" || fail "scripts/$name $wrong gave no usage on stderr: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "scripts/$name $wrong wrote on stdout: $(cat "$scratch/out")"
  fi
done
[ ! -e "$scratch/calls" ] || fail "a usage or a refusal called: $(cat "$scratch/calls")"
[ "$(ls "$copy")" = "scripts" ] || fail "the scripts made: $(ls "$copy")"
echo "every script prints its usage"
