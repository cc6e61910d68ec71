#!/usr/bin/env bash
# tests/e2e/scripts_usage_test.sh SOURCE
# Every command of scripts/, and CI's .ci/run, answers -h and --help with its
# usage on stdout, nothing on stderr and status 0, and does nothing else: no
# tree configured, built or tested, nothing installed (dpkg, apt-get and cmake are stand-ins on PATH
# that note a call).  A wrong argument gives the usage on stderr and status
# 2, and does nothing either.
set -euo pipefail
src=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-usage.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
copy=$scratch/checkout
mkdir -p "$copy" "$scratch/bin"
cp -r "$src/scripts" "$src/.ci" "$copy/"
for tool in dpkg apt-get cmake ctest clang sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$scratch/calls" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done
# The command, then a wrong argument of it.
cases=(
  "scripts/build|debug"
  "scripts/fuzz|--bogus"
  "scripts/setup|everything"
  "scripts/test|"
  "scripts/run|--hepl"
  ".ci/run|--hepl"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name wrong <<<"$c"
  for option in --help -h; do
    rc=0
    PATH=$scratch/bin:$PATH "$copy/$name" "$option" >"$scratch/out" 2>"$scratch/err" || rc=$?
    [ "$rc" = 0 ] || fail "$name $option ended with status $rc: $(cat "$scratch/err")"
    grep -q "^\(usage: \)\{0,1\}$name" "$scratch/out" || fail "$name $option printed: $(cat "$scratch/out")"
    [ ! -s "$scratch/err" ] || fail "$name $option wrote on stderr: $(cat "$scratch/err")"
  done
  if [ -n "$wrong" ]; then
    rc=0
    PATH=$scratch/bin:$PATH "$copy/$name" "$wrong" >"$scratch/out" 2>"$scratch/err" || rc=$?
    [ "$rc" = 2 ] || fail "$name $wrong ended with status $rc"
    grep -q "$name" "$scratch/err" || fail "$name $wrong gave no usage on stderr: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "$name $wrong wrote on stdout: $(cat "$scratch/out")"
  fi
done
[ ! -e "$scratch/calls" ] || fail "a usage or a refusal called: $(cat "$scratch/calls")"
[ "$(ls "$copy")" = "scripts" ] || fail "the scripts made: $(ls "$copy")"
echo "every script prints its usage"
