# Sourced by fuzz.sh: how one harness runs and what fails it.

# A report of any sanitizer, UBSan's "runtime error", or libFuzzer's own
# (a deadly signal, a timeout, out of memory).
FUZZ_REPORTS='==[0-9]+==ERROR: |runtime error:|deadly signal|ERROR: libFuzzer'

# fuzz_harness DIR NAME ARGS...: runs DIR/fuzz_NAME with ARGS in DIR, its
# whole output in DIR/fuzz-NAME.log, and fails when it reports anything, ends
# with a status other than 0 or leaves an input that failed it in DIR
# (NAME-crash-*, NAME-leak-*, ...), saying why.
#
# The harness gets neither the shell's display nor its session bus: SDL's
# start reaches libdbus, which with no bus address asks the X server in
# DISPLAY to launch a bus, and when that server is gone (a closed SSH
# forwarding) leaks on the way, which LeakSanitizer reports. An address where
# no bus can be (/dev/null is no folder) stops libdbus looking any further.
fuzz_harness() {
  local dir=$1 name=$2; shift 2
  local log=$dir/fuzz-$name.log status=0 why="" inputs
  (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/bus \
      "./fuzz_$name" "$@" >"fuzz-$name.log" 2>&1) || status=$?
  grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss|Done|SUMMARY)" "$log" || true
  if grep -qE "$FUZZ_REPORTS" "$log"; then why+=" a report (the first below);"; fi
  if [ "$status" -ne 0 ]; then why+=" exit status $status;"; fi
  inputs=$(shopt -s nullglob; echo "$dir/$name"-{crash,leak,timeout,oom}-*)
  if [ -n "$inputs" ]; then why+=" inputs left: $inputs;"; fi
  [ -z "$why" ] && return 0
  echo "fuzzing $name FAILED:$why all its output is in $log"
  grep -m1 -A30 -E "$FUZZ_REPORTS" "$log" || true
  return 1
}
