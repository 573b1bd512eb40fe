#!/usr/bin/env bash
# How fuzz.sh runs a harness and judges it, on stand-in harnesses: from a
# shell whose display and session bus are gone the harness sees neither, and
# what fails a harness (a report, its status, an input it left) still does.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/fuzz-lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A shell left behind by a closed SSH session: nothing answers at any of these.
export DISPLAY=:79 WAYLAND_DISPLAY=wayland-79 DBUS_SESSION_BUS_ADDRESS=unix:path=$work/gone-bus
export STALE_BUS=$DBUS_SESSION_BUS_ADDRESS

# standin NAME: the harness fuzz_NAME in $work, a script read from the input.
standin() {
  { echo '#!/usr/bin/env bash'; cat; } >"$work/fuzz_$1"
  chmod +x "$work/fuzz_$1"
}
# A clean harness that fails as the real ones did when it can reach for the
# shell's desktop session.
standin quiet <<'EOF'
for v in DISPLAY WAYLAND_DISPLAY; do
  if [ -n "${!v+x}" ]; then echo "==1==ERROR: LeakSanitizer: it saw $v"; exit 1; fi
done
if [ "${DBUS_SESSION_BUS_ADDRESS-}" = "$STALE_BUS" ]; then echo "==1==ERROR: LeakSanitizer: it saw the bus"; exit 1; fi
[ "$*" = "-runs=2" ] || { echo "arguments: $*"; exit 1; }
echo "Done 2 runs in 0 second(s)"
EOF
# A leak of ours, reported as the harness exits, on an exit status of 0: the
# report alone fails it.
standin leak <<'EOF'
echo "==4242==ERROR: LeakSanitizer: detected memory leaks"
echo "    #1 0x5555 in pelagora::platform::CheckWaveStructure src/platform/SoundFile.cpp:12:5"
EOF
standin status <<'EOF'
exit 3
EOF
standin input <<'EOF'
touch input-crash-0a1b
EOF

# Each case: name, pass or fail, what the output must hold.
cases=(
  "quiet|pass|Done 2 runs"
  "leak|fail|src/platform/SoundFile.cpp:12:5"
  "status|fail|exit status 3"
  "input|fail|inputs left: $work/input-crash-0a1b"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name want text <<< "$entry"
  got=pass
  fuzz_harness "$work" "$name" -runs=2 >"$work/out" 2>&1 || got=fail
  [ "$got" = "$want" ] || { cat "$work/out" "$work/fuzz-$name.log"; fail "$name: the harness should $want but did not"; }
  grep -qF -- "$text" "$work/out" || { cat "$work/out"; fail "$name: the output lacks \"$text\""; }
  echo "PASS: $name"
done
