#!/usr/bin/env bash
# tests/e2e/configure_hints_test.sh SOURCE
# What a newcomer meets before anything is built: a plain configure on a
# machine without GoogleTest stops and names -DBREL_TESTS=OFF, one without
# Google Benchmark names -DBREL_BENCH=OFF and goes on, a tree configured
# without a build type is a release tree, and `scripts/test --help` (and -h)
# prints its usage and ends with 0 without building anything.  The missing
# packages are made so with CMAKE_DISABLE_FIND_PACKAGE_<name>.
set -euo pipefail
src=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-configure.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
configure() { cmake -S "$src" -B "$scratch/$1" -G Ninja "${@:2}" >"$scratch/$1.out" 2>"$scratch/$1.err"; }
flat() { tr -s ' \n' '  ' <"$1"; }

# Without GoogleTest: a failure that says how to build without the tests.
if configure no-gtest -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON; then
  fail "the configure without GoogleTest succeeded"
fi
flat "$scratch/no-gtest.err" | grep -q -- "-DBREL_TESTS=OFF" ||
  fail "the failure without GoogleTest does not name -DBREL_TESTS=OFF: $(cat "$scratch/no-gtest.err")"

# Without Google Benchmark (and the tests off): configured, with the hint,
# and a release tree since no build type was given.
configure no-bench -DBREL_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON ||
  fail "the configure without Google Benchmark failed: $(cat "$scratch/no-bench.err")"
flat "$scratch/no-bench.err" | grep -q -- "-DBREL_BENCH=OFF" ||
  fail "the configure without Google Benchmark does not name -DBREL_BENCH=OFF: $(cat "$scratch/no-bench.err")"
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$scratch/no-bench/CMakeCache.txt" ||
  fail "a tree without a build type is not a release tree: $(grep CMAKE_BUILD_TYPE "$scratch/no-bench/CMakeCache.txt")"
# A given build type is kept.
configure debug -DBREL_TESTS=OFF -DBREL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug || fail "the debug configure failed"
grep -q '^CMAKE_BUILD_TYPE:STRING=Debug$' "$scratch/debug/CMakeCache.txt" || fail "the given build type was replaced"

# scripts/test --help in a checkout of nothing but the scripts: its usage,
# status 0, no folder made.
mkdir -p "$scratch/checkout"
cp -r "$src/scripts" "$scratch/checkout/scripts"
for option in --help -h; do
  out=$("$scratch/checkout/scripts/test" "$option") || fail "scripts/test $option ended with status $?"
  case "$out" in
    "usage: scripts/test"*) ;;
    *) fail "scripts/test $option printed: $out" ;;
  esac
  grep -q "CTest" <<<"$out" || fail "the usage does not say where further arguments go: $out"
done
[ "$(ls "$scratch/checkout")" = "scripts" ] || fail "scripts/test --help made: $(ls "$scratch/checkout")"
echo "configure hints: ok"
