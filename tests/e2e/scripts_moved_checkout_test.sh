#!/usr/bin/env bash
# tests/e2e/scripts_moved_checkout_test.sh SOURCE
# A checkout moved with its build tree: scripts/build configures the tree
# again for the new place (CMake alone refuses a cache made elsewhere),
# says so, and builds.  A build tree that is another checkout's (here a
# link to it) is left as it is: scripts/build and scripts/run end with
# status 2 and a line naming it, before anything is configured.  The build
# asked for is CMake's list of install components, which compiles nothing.
set -euo pipefail
src=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-moved.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; [ -f "$scratch/err" ] && cat "$scratch/err" >&2; exit 1; }
cache_home() { sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/build-release/CMakeCache.txt"; }
first=$scratch/first
mkdir -p "$first"
for e in "$src"/*; do
  case "$(basename "$e")" in build*|run) ;; *) cp -r "$e" "$first/" ;; esac
done
"$first/scripts/build" program list_install_components >"$scratch/out" 2>"$scratch/err" ||
  fail "the first build ended with status $?"
[ "$(cache_home "$first")" = "$first" ] || fail "the first tree is configured for $(cache_home "$first")"

# Moved: configured again for the new place, with a line that says so.
moved=$scratch/moved
mv "$first" "$moved"
"$moved/scripts/build" program list_install_components >"$scratch/out" 2>"$scratch/err" ||
  fail "the build of the moved checkout ended with status $?"
grep -q "^build: $moved/build-release was configured in $first/build-release (a moved or copied checkout)" "$scratch/err" ||
  fail "the build does not say that it configures the moved tree again"
[ "$(cache_home "$moved")" = "$moved" ] || fail "the moved tree is configured for $(cache_home "$moved")"
# Once configured again it is the checkout's own: nothing said.
"$moved/scripts/build" program list_install_components >"$scratch/out" 2>"$scratch/err" || fail "the next build failed"
! grep -q "configured in" "$scratch/err" || fail "the next build configured the tree again"

# Another checkout whose build tree is a link to the moved one's.
other=$scratch/other
mkdir -p "$other"
cp -r "$moved/scripts" "$moved/examples" "$other/"
ln -s "$moved/build-release" "$other/build-release"
cp "$moved/build-release/CMakeCache.txt" "$scratch/cache"
for cmd in "build program list_install_components" "run two-span"; do
  rc=0
  # shellcheck disable=SC2086
  (unset BREL_PROGRAM_DIR BREL_RUN_DIR; HOME=$scratch "$other/scripts/"$cmd) >"$scratch/out" 2>"$scratch/err" || rc=$?
  [ "$rc" = 2 ] || fail "scripts/$cmd with another checkout's tree ended with status $rc"
  grep -q "^${cmd%% *}: .*build-release is the build tree of the checkout $moved, not of $other: remove it" "$scratch/err" ||
    fail "scripts/$cmd does not name the other checkout's tree"
  cmp -s "$scratch/cache" "$moved/build-release/CMakeCache.txt" || fail "scripts/$cmd changed the other checkout's tree"
done
[ ! -e "$other/run" ] || fail "scripts/run wrote run/ before it refused"
echo "moved checkout: configured again; another checkout's tree refused"
