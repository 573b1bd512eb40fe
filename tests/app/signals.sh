#!/usr/bin/env bash
# A signal (SIGTERM) while a modal window is up ends the program by its
# orderly end (status 0, not the watchdog's) and lets go of the
# single-instance lock, so the next start runs. And a second start says on
# stderr why it ends.
set -u
program=$1
. "$(dirname "$0")/program.sh"
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CACHE_HOME/pelagora"

# Windows of the program that are on the screen, by title.
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
wait_shown() {
  local title=$1 w
  for _ in $(seq 1 600); do w=$(shown "$title"); [ -n "$w" ] && { echo "$w"; return; }; sleep 0.1; done
}
# Sends SIGTERM and waits (generously) for the end; the milliseconds taken in $ms.
terminate() {
  local sent ended
  sent=$(date +%s%N)
  kill -TERM "$pid"
  for _ in $(seq 1 2000); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  kill -0 "$pid" 2>/dev/null && fail "$1: SIGTERM did not end the program within twenty seconds"
  ended=$(date +%s%N)
  wait "$pid"; local code=$?
  pid=
  # 0 is the orderly end's: the watchdog's 3 says that it never came.
  [ "$code" -eq 0 ] || fail "$1: exit code $code after SIGTERM"
  ms=$(( (ended - sent) / 1000000 ))
}
# The start-up is over (its settings are written): the main loop runs.
settle() { for _ in $(seq 1 3000); do grep -q "Fish24" "$XDG_CACHE_HOME/pelagora/Pelagora.ini" 2>/dev/null && break; sleep 0.1; done; }
# The lock is free: a start runs and shows its window (then ends it).
next_start_runs() {
  rm -f "$XDG_CACHE_HOME/pelagora/Pelagora.ini"
  "$program" > "$work/next.out" 2>&1 & pid=$!
  [ -n "$(wait_shown '^Pelagora$')" ] || fail "$1: the next start shows no window"
  kill -0 "$pid" 2>/dev/null || fail "$1: the next start ended: $(cat "$work/next.out")"
  # A start-up step can take over a second on a loaded machine, and the stop
  # waits for it: the orderly end is asked of the main loop.
  settle
  terminate "$1 (the next start)"
}

# A box of the start-up: a listed picture that is gone, before the first frame.
case_start_up_box() {
  printf '[Custom Images]\nImageSum=1\nImageList0=%s/gone.jpg\nOwnImage=1\n' "$work" > "$XDG_CACHE_HOME/pelagora/Pelagora.ini"
  "$program" & pid=$!
  box=
  for _ in $(seq 1 600); do
    # The box is the window titled Pelagora that is smaller than the screen.
    for w in $(xdotool search --onlyvisible --name '^Pelagora$' 2>/dev/null); do
      width=$(xwininfo -id "$w" | awk '/Width:/ {print $2}')
      height=$(xwininfo -id "$w" | awk '/Height:/ {print $2}')
      [ "${width:-0}" -lt 1000 ] && [ "${height:-0}" -lt 300 ] && box=$w
    done
    [ -n "$box" ] && break; sleep 0.1
  done
  [ -n "$box" ] || fail "no box for the missing picture"
  terminate "start-up box"
  echo "start-up box: ended ${ms} ms after SIGTERM"
  next_start_runs "start-up box"
  echo "PASS: SIGTERM during a box of the start-up"
}

# A settings dialog: the menu's "Aquarium Settings...".
case_settings_dialog() {
  rm -f "$XDG_CACHE_HOME/pelagora/Pelagora.ini"
  "$program" & pid=$!
  win=$(wait_shown '^Pelagora$')
  [ -n "$win" ] || fail "no window"
  settle
  xdotool mousemove 400 400
  xdotool key --window "$win" Menu
  for _ in $(seq 1 300); do menu_open && break; sleep 0.1; done
  menu_open || fail "the menu did not open"
  xdotool key Down Down Down Return
  # The dialog is titled as the program: a window of that name between the
  # strip's height and the screen's.
  dialog=
  for _ in $(seq 1 600); do
    for w in $(xdotool search --onlyvisible --name '^Pelagora$' 2>/dev/null); do
      xwininfo -id "$w" | awk '/Height:/ {h=$2} END {exit !(h > 200 && h < 1000)}' && dialog=$w
    done
    [ -n "$dialog" ] && break; sleep 0.1
  done
  [ -n "$dialog" ] || fail "the aquarium settings dialog did not open"
  terminate "settings dialog"
  echo "settings dialog: ended ${ms} ms after SIGTERM"
  next_start_runs "settings dialog"
  echo "PASS: SIGTERM during a settings dialog"
}

# A second start while one runs ends with 0 and says why on stderr, also one
# that shares the per-user folder through another runtime folder or none
# (ssh, su): the lock it names is the one held, in the runtime folder or in
# the per-user folder, never one it has just taken itself.
case_second_start() {
  rm -f "$XDG_CACHE_HOME/pelagora/Pelagora.ini"
  "$program" & pid=$!
  [ -n "$(wait_shown '^Pelagora$')" ] || fail "no window"
  mkdir -p "$work/run2" && chmod 700 "$work/run2"
  for runtime in same "$work/run2" none; do
    held=$XDG_CACHE_HOME/pelagora/RerovIdUreduzi.lock
    case $runtime in
      same) held=$XDG_RUNTIME_DIR/pelagora/RerovIdUreduzi.lock
            timeout 30 "$program" 2> "$work/second.err" ;;
      none) env -u XDG_RUNTIME_DIR timeout 30 "$program" 2> "$work/second.err" ;;
      *) XDG_RUNTIME_DIR=$runtime timeout 30 "$program" 2> "$work/second.err" ;;
    esac
    second=$?
    [ "$second" -eq 0 ] || fail "second start (runtime folder: $runtime) exited $second"
    grep -qF "already running (its lock $held is held)" "$work/second.err" ||
      fail "second start (runtime folder: $runtime) does not name $held: $(cat "$work/second.err")"
    [ "$runtime" != same ] || [ "$(wc -l < "$work/second.err")" -eq 1 ] ||
      fail "second start's stderr: $(cat "$work/second.err")"
    kill -0 "$pid" 2>/dev/null || fail "the first run ended (runtime folder: $runtime)"
  done
  settle
  terminate "second start"
  echo "PASS: a second start says why it ends, whatever its runtime folder"
}

run_case "${2:-}"
