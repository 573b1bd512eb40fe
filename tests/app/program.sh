# Sourced by the scripts that start the program as a user does: private
# folders for one run, and the checks they share. Expects $pid to name the
# program's process.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
pid=0
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

# SIGTERM (a logout, kill) ends the program with 0, by its orderly end: the
# watchdog's end has a status of its own. It takes well under a second on a
# quiet machine; the limit leaves room for a loaded one.
sigterm_ends_with_zero() {
  local sent code
  sent=$(date +%s%N)
  kill -TERM "$pid"
  for _ in $(seq 1 2000); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  kill -0 "$pid" 2>/dev/null && fail "SIGTERM did not end the program within twenty seconds$1"
  wait "$pid"; code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after SIGTERM$1"
  echo "PASS: SIGTERM ends the program with 0 after $(( ($(date +%s%N) - sent) / 1000000 )) ms$1"
}

# Whether the popup menu is on the screen: the toolkit's window named after
# the program in lower case, of a menu's height.
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --name '^pelagora$' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | awk '/Height:/ {h=$2} END {exit !(h > 100 && h < 600)}' && return 0
  done
  return 1
}

# run_case NAME: runs the script's case_NAME; with no name, every case. Each
# case starts from nothing of its own, so ctest runs them one per process, side
# by side, each under its own limit.
run_case() {
  if [ -n "$1" ]; then
    declare -F "case_$1" >/dev/null || fail "no case named $1"
    "case_$1"
  else
    for c in $(declare -F | awk '$3 ~ /^case_/ {print $3}'); do "$c"; done
  fi
}
