#!/usr/bin/env bash
# tests/e2e/setup_packages_test.sh SOURCE
# What `scripts/setup test` installs is what the test builds link: a small
# program is linked the way the sanitizer build (g++ with AddressSanitizer
# and UndefinedBehaviorSanitizer) and the fuzz build (clang with libFuzzer
# besides) link theirs, the linker names every file it took, and each of
# those files must belong to a package that the listed packages bring by
# their dependencies alone (scripts/setup installs without recommendations).
# A runtime that only a recommendation or a hand installation put on this
# machine would fail a fresh machine's build, so it fails here.  Skipped
# where dpkg and apt-cache are not there to answer.
set -euo pipefail
src=$1
if ! command -v dpkg >/dev/null 2>&1 || ! command -v apt-cache >/dev/null 2>&1; then
  echo "no dpkg and apt-cache here: the package check is skipped"
  exit 0
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brel-setup-packages.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

mapfile -t pkgs < <("$src/scripts/setup" --list test)
[ ${#pkgs[@]} -gt 0 ] || fail "scripts/setup --list test lists no package"
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || fail "the listed package $p is not installed (run scripts/setup test)"
done
# Every package the list brings: the listed ones and their dependencies,
# without recommendations and suggestions.
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
  --no-enhances "${pkgs[@]}" 2>/dev/null | grep -v '^ ' | sort -u >"$scratch/brought"
grep -qx "${pkgs[0]}" "$scratch/brought" || fail "apt-cache depends names none of the listed packages"

cat >"$scratch/probe.cpp" <<'EOF_PROBE'
#include <cstddef>
#include <cstdint>
#include <string>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  return text.size() > 1000000 ? 1 : 0;
}
#ifndef FUZZ_PROBE
int main() { return LLVMFuzzerTestOneInput(nullptr, 0); }
#endif
EOF_PROBE
# Links the probe with the compiler and flags given; the files the linker
# took go to $scratch/<name>.files.
link_probe() {
  local name=$1
  shift
  "$@" "$scratch/probe.cpp" -o "$scratch/$name" -Wl,--trace >"$scratch/$name.out" 2>"$scratch/$name.err" ||
    fail "the $name link failed: $(cat "$scratch/$name.err")"
  # --trace names archives with their members as archive(member).
  sed -e 's/(.*)$//' "$scratch/$name.out" | grep '^/' | sort -u >"$scratch/$name.files"
  [ -s "$scratch/$name.files" ] || fail "the $name link named no file"
}
link_probe sanitizer g++ -std=c++20 -fsanitize=address,undefined,float-cast-overflow
link_probe fuzz clang++ -std=c++20 -DFUZZ_PROBE -fsanitize=fuzzer,address,undefined
grep -q 'libclang_rt\.fuzzer' "$scratch/fuzz.files" || fail "the fuzz link took no libFuzzer runtime"

# Every file the links took, and what a link among them names; dpkg -S
# answers "package[:arch]: path" for each a package holds (one call: each
# reads the whole database).  A file under a folder the system links
# (/lib -> /usr/lib) is listed by its package under the other spelling.
cat "$scratch/sanitizer.files" "$scratch/fuzz.files" | sort -u >"$scratch/files"
while IFS= read -r f; do
  printf '%s\n' "$f" "$(readlink -f -- "$f")"
done <"$scratch/files" | sort -u >"$scratch/paths"
sed -n 's|^/usr/|/|p' "$scratch/paths" >"$scratch/short"
xargs -d '\n' dpkg -S -- <"$scratch/paths" 2>/dev/null >"$scratch/owners" || true
xargs -d '\n' dpkg -S -- <"$scratch/short" 2>/dev/null >>"$scratch/owners" || true
[ -s "$scratch/owners" ] || fail "no file of the links belongs to a package"
# A file that several packages hold reads "pkg1, pkg2: path"; a diversion
# line names no owner.
checked=0
while IFS= read -r line; do
  case "$line" in diversion*) continue ;; esac
  path=${line#*: }
  owners=${line%%: *}
  for owner in ${owners//,/ }; do
    owner=${owner%%:*}
    grep -qx "$owner" "$scratch/brought" ||
      fail "a test build's link takes $path from the package $owner, which scripts/setup test does not bring (add it to its list)"
  done
  checked=$((checked + 1))
done <"$scratch/owners"
echo "scripts/setup test brings every package of the $checked files the sanitizer and fuzz links take"
