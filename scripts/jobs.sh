# Sourced by scripts/build, scripts/test and scripts/fuzz: the setting
# BREL_JOBS (a whole number from 1) limits how many compilers, tests or fuzz
# harnesses run at a time.  brel_jobs prints it, or nothing when it is not
# set; anything else than a whole number from 1 ends the script with a message.
brel_jobs() {
  local v=${BREL_JOBS:-}
  [ -z "$v" ] && return 0
  case "$v" in
    *[!0-9]*|0*) echo "BREL_JOBS=$v: give the number of jobs at a time, a whole number from 1" >&2; exit 2 ;;
  esac
  echo "$v"
}
