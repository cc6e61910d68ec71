# Sourced by scripts/build, scripts/fuzz and scripts/run: whether a build
# tree of this checkout may be configured here.  A tree copied along with a
# checkout (a moved or copied clone) still names the old places in its
# CMakeCache.txt, which CMake refuses; such a copy is this checkout's own
# and may be configured afresh.  A tree that is itself another checkout's
# (reached through a link, or configured by hand from another source) is
# left alone.

# The path with every link resolved, for a path that need not exist.
brel_real_path() {
  realpath -m -- "$1" 2>/dev/null || echo "$1"
}

# brel_tree_state DIR SOURCE prints what DIR is to the checkout SOURCE:
# nothing when DIR has no cache yet or is configured for SOURCE; "copied
# OLD" when DIR is a copy of a tree configured in OLD (configuring it afresh
# touches nothing of OLD); "other OLD" when DIR is the tree of the checkout
# OLD.
brel_tree_state() {
  local dir=$1 src=$2 cache home made
  cache=$dir/CMakeCache.txt
  [ -f "$cache" ] || return 0
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache" | head -n 1)
  made=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache" | head -n 1)
  if [ -n "$made" ] && [ "$(brel_real_path "$made")" != "$(brel_real_path "$dir")" ]; then
    echo "copied $made"
  elif [ -n "$home" ] && [ "$(brel_real_path "$home")" != "$(brel_real_path "$src")" ]; then
    echo "other $home"
  fi
}

# brel_tree_ready DIR SOURCE WHO: makes DIR ready to be configured for
# SOURCE: a copied tree loses its cache (CMakeCache.txt and CMakeFiles/),
# so that CMake configures it as new and the build rebuilds all of it;
# another checkout's tree ends the script with a line "WHO: ..." and status
# 2.
brel_tree_ready() {
  local dir=$1 src=$2 who=$3 state
  state=$(brel_tree_state "$dir" "$src")
  case "$state" in
    copied\ *)
      echo "$who: $dir was configured in ${state#copied } (a moved or copied checkout): configuring it again for $src and building all of it again (every compile command names the old place)" >&2
      rm -rf -- "$dir/CMakeCache.txt" "$dir/CMakeFiles"
      ;;
    other\ *)
      echo "$who: $dir is the build tree of the checkout ${state#other }, not of $src: remove it (rm -rf $dir) to build this checkout there" >&2
      exit 2
      ;;
  esac
}
