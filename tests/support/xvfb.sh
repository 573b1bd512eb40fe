#!/usr/bin/env bash
# Runs a command under an X server of its own: Xvfb at 1920 x 1080 x 24 on a
# display number it picks itself (-displayfd), so any number of these can
# start at once, from one test run or from several. xvfb-run -a guesses a
# free number and two starting together can take the same one.
# PELAGORA_XVFB_SCREEN=WIDTHxHEIGHT gives another size (3840x2160 for a
# HiDPI desktop).
#   xvfb.sh COMMAND [ARGS...]
# PELAGORA_TEST_WM names a window manager to run on the server first, each
# with a D-Bus session and settings folders of its own, as a desktop runs it:
# mutter, kwin, xfwm4 or openbox (none, or unset: no window manager).
set -u
screen=${PELAGORA_XVFB_SCREEN:-1920x1080}
[[ $screen =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "xvfb.sh: PELAGORA_XVFB_SCREEN=$screen is not WIDTHxHEIGHT" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pelagora-xvfb.XXXXXX")
coproc XVFB { exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 "${screen}x24" 2>"$work/xvfb.log"; }
xvfb_pid=$XVFB_PID
wm_pid=""
dbus_pid=""
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$dbus_pid" ] && kill "$dbus_pid" 2>/dev/null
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

# The window manager's name as it announces itself (_NET_WM_NAME of the
# window _NET_SUPPORTING_WM_CHECK names on the root), or nothing.
wm_announced() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$check" ] || return 1
  xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

wm=${PELAGORA_TEST_WM:-none}
if [ "$wm" != none ]; then
  case $wm in
    mutter) wm_command=(mutter --x11 --replace) ;;
    kwin) wm_command=(kwin_x11 --replace) ;;
    xfwm4) wm_command=(xfwm4 --replace) ;;
    openbox) wm_command=(openbox --replace) ;;
    *) echo "xvfb.sh: unknown window manager '$wm'" >&2; exit 1 ;;
  esac
  command -v "${wm_command[0]}" >/dev/null || { echo "xvfb.sh: ${wm_command[0]} is not installed" >&2; exit 1; }
  eval "$(dbus-launch --sh-syntax)" || { echo "xvfb.sh: no D-Bus session" >&2; exit 1; }
  dbus_pid=$DBUS_SESSION_BUS_PID
  # The window manager's settings and state stay in this run's folder; the
  # command's own folders are its business.
  mkdir -p "$work/wm/config" "$work/wm/cache" "$work/wm/data" "$work/wm/run"
  chmod 700 "$work/wm/run"
  XDG_CONFIG_HOME=$work/wm/config XDG_CACHE_HOME=$work/wm/cache XDG_DATA_HOME=$work/wm/data \
    XDG_RUNTIME_DIR=$work/wm/run GSETTINGS_BACKEND=memory QT_QPA_PLATFORM=xcb \
    "${wm_command[@]}" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # Managing once it announces itself; the bound only catches one that never does.
  for _ in $(seq 1 1200); do
    [ -n "$(wm_announced)" ] && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$(wm_announced)" ]; then
    echo "xvfb.sh: $wm did not start:" >&2
    cat "$work/wm.log" >&2
    exit 1
  fi
  export PELAGORA_TEST_WM=$wm
fi
"$@"
