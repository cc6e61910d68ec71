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

# The processors this process may run on, one a line.
allowed_cpus() {
  local list part parts
  list=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status 2>/dev/null)
  IFS=, read -ra parts <<<"$list"
  for part in "${parts[@]}"; do
    case "$part" in
      *-*) seq "${part%-*}" "${part#*-}" ;;
      ?*) echo "$part" ;;
    esac
  done
}

# The command prefix that keeps a command and everything it starts on N of
# those processors (the last N), so that processes a job starts besides (the
# program's worker processes) share the N; nothing when N covers them all or
# taskset is missing.
pinned_to() {
  local n=$1 cpus
  command -v taskset >/dev/null 2>&1 || return 0
  cpus=$(allowed_cpus)
  [ "$(wc -l <<<"$cpus")" -gt "$n" ] || return 0
  echo "taskset -c $(tail -n "$n" <<<"$cpus" | paste -sd, -)"
}
