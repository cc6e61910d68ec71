#!/usr/bin/env bash
# bin/brel of an installation (cmake --install): runs the installed program
# on the component identifier it is given, wherever the component lies.  It
# sets the program directory EXEC and the data directory DATA to those of
# the installation it belongs to (found from its own place, so that the
# installation may move), and, where they are not set already, the user
# data directory DRAM to $XDG_DATA_HOME/brel (~/.local/share/brel) and the
# temporary directory TEMP to $XDG_CACHE_HOME/brel/tmp (~/.cache/brel/tmp),
# creating them when missing.  The program is started under the name this
# was called by, so that its usage and messages name the command the user
# typed.
set -e
self=$(readlink -f -- "$0")
prefix=$(cd -- "$(dirname -- "$self")/.." && pwd)
EXEC=$prefix/lib/brel/exec
DATA=$prefix/share/brel/data
if [ -z "${DRAM:-}" ] || [ -z "${TEMP:-}" ]; then
  [ -n "${HOME:-}" ] || { echo "brel: HOME is not set: set DRAM and TEMP to the folders for your data and temporary files" >&2; exit 1; }
fi
DRAM=${DRAM:-${XDG_DATA_HOME:-$HOME/.local/share}/brel}
TEMP=${TEMP:-${XDG_CACHE_HOME:-$HOME/.cache}/brel/tmp}
mkdir -p -- "$DRAM" "$TEMP"
export EXEC DATA DRAM TEMP
exec -a "$0" "$prefix/lib/brel/brel" "$@"
