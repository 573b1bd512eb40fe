#!/usr/bin/env bash
# Runs a command under an X server of its own: Xvfb at 1920 x 1080 x 24 on a
# display number it picks itself (-displayfd), so any number of these can
# start at once, from one test run or from several. xvfb-run -a guesses a
# free number and two starting together can take the same one.
# PELAGORA_XVFB_SCREEN=WIDTHxHEIGHT gives another size (3840x2160 for a
# HiDPI desktop).
#   xvfb.sh COMMAND [ARGS...]
set -u
screen=${PELAGORA_XVFB_SCREEN:-1920x1080}
[[ $screen =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "xvfb.sh: PELAGORA_XVFB_SCREEN=$screen is not WIDTHxHEIGHT" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pelagora-xvfb.XXXXXX")
coproc XVFB { exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "${screen}x24" 2>"$work/xvfb.log"; }
xvfb_pid=$XVFB_PID
stop() {
  kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
# The server writes its number once it takes connections; a loaded machine
# may take its time.
if ! read -r -t 120 -u "${XVFB[0]}" number || [ -z "$number" ]; then
  echo "xvfb.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$number
unset XAUTHORITY
"$@"
