#!/usr/bin/env bash
# Starts the program as a user would, under the X server it is given (tests/support/xvfb.sh):
# one full-screen window, a second start that leaves at once with 0, frames
# being drawn, and Escape ending the program with 0.
set -u
program=$1
. "$(dirname "$0")/program.sh"
# Waits up to the given seconds for the process to end; the deadlines are
# long because a loaded machine can stall the program for seconds, and they
# cost nothing when the program ends in time.
wait_gone() {
  local deadline=$(( $(date +%s) + $2 ))
  while kill -0 "$1" 2>/dev/null; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.02
  done
}
# A start that cannot go on shows an ERROR box; once it is closed the program
# ends with a failure status, left in $code.
box_then_failure() {
  box=$(timeout 60 xdotool search --sync --onlyvisible --name '^ERROR$' | head -n 1)
  [ -n "$box" ] || fail "no ERROR box $1"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_gone "$pid" 60 || fail "program still runs after the ERROR box $1"
  wait "$pid"; code=$?
  [ "$code" -ne 0 ] || fail "exit code 0 $1"
}
# 8 x 8 pixels of the screen at x y, as bytes.
look_at() { import -silent -window root -crop "8x8+$1+$2" -depth 8 rgb:- 2>/dev/null | od -An -v -tu1 | tr -s ' \n' ' '; }
# The screen's centre, as bytes.
centre() { look_at 956 536; }
# Milliseconds from the given start (date +%s%N) until the screen's centre
# turns from black to the tank: the first frame. With a second argument, from
# that (the desktop a window manager draws before the tank is there).
first_frame_ms() {
  local began=$1 before=${2:-} deadline=$(( $(date +%s) + 240 )) now
  while [ "$(date +%s)" -lt "$deadline" ]; do
    now=$(centre)
    if echo "$now" | grep -q '[1-9]' && [ "$now" != "$before" ]; then
      echo $(( ($(date +%s%N) - began) / 1000000 )); return
    fi
    sleep 0.02
  done
  echo 999999
}

case_escape() {
  "$program" & pid=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelagora$' | head -n 1)
  [ -n "$win" ] || fail "no window titled Pelagora"
  screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
  read -r w h < <(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  [ "$w" -eq "${screen%x*}" ] && [ "$h" -eq "${screen#*x}" ] || fail "window ${w}x${h} is not the screen's $screen"

  # It ends before it makes any window; the bound only catches one that stays.
  start=$(date +%s%N)
  timeout 120 "$program"; second=$?
  [ "$second" -eq 0 ] || fail "second start exited $second (124: still running after two minutes)"
  echo "second start ended after $(( ($(date +%s%N) - start) / 1000000 )) ms"
  kill -0 "$pid" 2>/dev/null || fail "first instance ended"

  # Keys are the tank's once it draws.
  [ "$(first_frame_ms "$(date +%s%N)")" -lt 999999 ] || fail "no first frame"
  [ -f "$XDG_CACHE_HOME/pelagora/Pelagora.ini" ] || fail "no settings file"
  xdotool key --window "$win" Escape
  wait_gone "$pid" 60 || fail "Escape did not end the program"
  wait "$pid"; code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after Escape"
  echo "PASS: start-up, single instance and Escape"
}

# Escape pressed while the program still sets up, as soon as its window is on
# the screen and before the first frame, ends the program with 0 once set up,
# settings written as on any Escape. The window has the keyboard from the
# moment it is visible: without it xdotool falls back to a sent event, which
# the toolkit never selects, and the key is lost. The key then waits behind
# the window events of the start-up, and a frame drawn between each of them
# held it for minutes in a sanitized build on a loaded machine. The limit
# holds the whole start-up, which that build there can take minutes over.
case_escape_during_startup() {
  "$program" & pid=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelagora$' | head -n 1)
  [ -n "$win" ] || fail "no window titled Pelagora"
  focus=$(xdotool getwindowfocus 2>/dev/null)
  xdotool key --window "$win" Escape
  [ "$focus" = "$win" ] || fail "the window was visible without the keyboard (focus: ${focus:-none}), so the Escape went nowhere"
  early=yes
  import -silent -window root -crop 8x8+956+536 -depth 8 rgb:- 2>/dev/null | od -An -v -tu1 | grep -q '[1-9]' && early=no
  wait_gone "$pid" 240 || fail "Escape pressed during start-up was lost"
  wait "$pid"; code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after Escape during start-up"
  grep -q "Fish24" "$XDG_CACHE_HOME/pelagora/Pelagora.ini" 2>/dev/null || fail "no settings written before the end"
  echo "PASS: Escape during start-up ends the program (sent before the first frame: $early)"
}

# No working folder: the error box, then the program ends with a failure status.
case_no_folder() {
  touch "$work/notafolder"
  mkdir -p "$work/run2" && chmod 700 "$work/run2"
  XDG_CACHE_HOME=$work/notafolder XDG_RUNTIME_DIR=$work/run2 "$program" & pid=$!
  box_then_failure "without a working folder"
  echo "PASS: no working folder ends start-up with status $code"
}

# SIGTERM (a logout, kill) ends the program by its orderly end. It takes well
# under a second on a quiet machine; the limit leaves room for a loaded one.
case_sigterm() {
  rm -f "$XDG_CACHE_HOME/pelagora/Pelagora.ini"
  "$program" & pid=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelagora$' | head -n 1)
  [ -n "$win" ] || fail "no window for the SIGTERM case"
  # Once set-up is over (the settings are written) and a frame is drawn, the main loop runs.
  for _ in $(seq 1 3000); do grep -q "Fish24" "$XDG_CACHE_HOME/pelagora/Pelagora.ini" 2>/dev/null && break; sleep 0.02; done
  [ "$(first_frame_ms "$(date +%s%N)")" -lt 999999 ] || fail "no frame before SIGTERM"
  sigterm_ends_with_zero ""
}

# No usable place for the single-instance lock: a message and a failure
# status, never a second copy running unlocked.
case_no_lock() {
  touch "$work/run-file" "$work/cache-file"
  XDG_RUNTIME_DIR=$work/run-file XDG_CACHE_HOME=$work/cache-file "$program" > "$work/lock.out" 2>&1 & pid=$!
  box_then_failure "without a lock folder"
  grep -q "single-instance lock" "$work/lock.out" || fail "no lock message on stderr"
  echo "PASS: no lock folder ends start-up with status $code"
}

# A settings file larger than the program reads (50 MB) is left alone,
# unread and unchanged; the user is told once in a box, and once that is
# closed the first frame comes as soon as with a normal file. The time to the
# first frame is taken from the screen's centre turning from black to the tank.
case_big_settings() {
  end_program() {
    kill -TERM "$pid"; wait "$pid"
    for _ in $(seq 1 3000); do xdotool search --onlyvisible --name '^Pelagora$' >/dev/null 2>&1 || break; sleep 0.02; done
  }
  # Two starts of each, interleaved, and the quicker of each pair compared:
  # on a loaded machine one start can stall for seconds whatever its file.
  mkdir -p "$XDG_CACHE_HOME/pelagora"
  big=$XDG_CACHE_HOME/pelagora/Pelagora.ini
  { printf '[Fish Number]\nFish0=3\n[Padding]\n'; head -c 52428800 /dev/zero | tr '\0' 'x' | fold -w 100 | sed 's/^/k=/'; } > "$work/big.ini"
  before=$(sha1sum < "$work/big.ini")
  normal=999999 huge=999999
  for _ in 1 2; do
    rm -f "$big"
    began=$(date +%s%N); "$program" & pid=$!
    ms=$(first_frame_ms "$began"); [ "$ms" -lt "$normal" ] && normal=$ms
    end_program
    cp "$work/big.ini" "$big"
    began=$(date +%s%N); "$program" > "$work/big.out" 2>&1 & pid=$!
    box=$(timeout 60 xdotool search --sync --onlyvisible --name '^ERROR$' | head -n 1)
    [ -n "$box" ] || fail "no ERROR box about the 50 MB settings file"
    boxed=$(( ($(date +%s%N) - began) / 1000000 ))
    xdotool windowfocus --sync "$box"
    xdotool key Return
    for _ in $(seq 1 3000); do xdotool search --onlyvisible --name '^ERROR$' >/dev/null 2>&1 || break; sleep 0.02; done
    xdotool search --onlyvisible --name '^ERROR$' >/dev/null 2>&1 && fail "a second box about the settings file"
    ms=$(( $(first_frame_ms "$began") - boxed )); [ "$ms" -lt "$huge" ] && huge=$ms
    end_program
    [ "$(sha1sum < "$big")" = "$before" ] || fail "the 50 MB settings file was changed"
    grep -q "left as it is" "$work/big.out" || fail "no message about the 50 MB settings file"
  done
  echo "first frame: ${normal} ms with a fresh settings file, ${huge} ms after the box with a 50 MB one"
  [ "$huge" -le $(( normal + 2000 )) ] || fail "the 50 MB settings file slowed the first frame by more than two seconds"
  [ "$huge" -le 60000 ] || fail "no first frame with the 50 MB settings file"
  echo "PASS: a 50 MB settings file is left as it is, told once, and does not hold up the first frame"
}

# Music that would take the mixer down or hold up the start, saved with the
# own-music switch on so that the start plays it: a WAV of 0 channels (a
# division by zero in the mixer) and a FIFO with no writer. The program
# starts, draws and ends with Escape, and the list is kept.
case_hostile_music() {
  mkdir -p "$XDG_CACHE_HOME/pelagora"
  rm -f "$XDG_CACHE_HOME/pelagora/Pelagora.ini"
  mkdir -p "$work/music"
  printf 'RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x00\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00data\x08\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' > "$work/music/zero.wav"
  mkfifo "$work/music/fifo.wav"
  for first in zero fifo; do
    other=$([ "$first" = zero ] && echo fifo || echo zero)
    printf '[Custom Settings]\nOwnMusic=1\nMusicSum=2\nMusicList0=%s\nMusicList1=%s\n' \
      "$work/music/$first.wav" "$work/music/$other.wav" > "$XDG_CACHE_HOME/pelagora/Pelagora.ini"
    began=$(date +%s%N); SDL_AUDIODRIVER=dummy "$program" & pid=$!
    [ "$(first_frame_ms "$began")" -lt 999999 ] || fail "no first frame with $first.wav first in the list"
    win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelagora$' | head -n 1)
    xdotool key --window "$win" Escape
    wait_gone "$pid" 60 || fail "Escape did not end the program with $first.wav first in the list"
    wait "$pid"; code=$?
    [ "$code" -eq 0 ] || fail "exit code $code with $first.wav first in the list"
    grep -q "^MusicSum=2$" "$XDG_CACHE_HOME/pelagora/Pelagora.ini" || fail "the music list was not kept"
  done
  echo "PASS: a 0-channel WAV and a FIFO in the saved list do not stop the start"
}

# The two windows titled Pelagora once both are on the screen: $tank (the
# one of the screen's size) and $strip.
find_tank_and_strip() {
  local deadline=$(( $(date +%s) + 240 )) w size
  tank="" strip=""
  while [ -z "$tank" ] || [ -z "$strip" ]; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "the tank (${tank:-none}) and the strip (${strip:-none}) never both showed"
    for w in $(xdotool search --onlyvisible --name '^Pelagora$' 2>/dev/null); do
      size=$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
      if [ "$size" = "$screen" ]; then tank=$w; elif [ -n "$size" ]; then strip=$w; fi
    done
    sleep 0.05
  done
}
# "x y w h" of a window's client area, on the screen.
client_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# The window manager's frame around a window, "left, right, top, bottom", or
# nothing when it sets none.
frame_extents() {
  xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS = //p'
}

# What a user sees first, under the window manager the test runs under or
# none: the tank covers the display's exact rectangle with neither border nor
# title, the strip is on the screen above it, without either, frames are
# drawn, and the tank holds the keyboard: Escape ends the program with 0.
case_desktop() {
  screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
  desktop=$(centre)
  "$program" & pid=$!
  find_tank_and_strip
  read -r x y w h < <(client_rect "$tank")
  [ "$x $y ${w}x$h" = "0 0 $screen" ] || fail "the tank is ${w}x$h at $x,$y, not the display's $screen at 0,0"
  [ "$(first_frame_ms "$(date +%s%N)" "$desktop")" -lt 999999 ] || fail "no first frame"
  for w in "$tank" "$strip"; do
    extents=$(frame_extents "$w")
    case $extents in ""|"0, 0, 0, 0") ;; *) fail "window $w has a frame of $extents" ;; esac
  done
  read -r x y w h < <(client_rect "$strip")
  [ "$y" -eq 0 ] || fail "the strip is at $x,$y, not at the top of the screen"
  if [ "${PELAGORA_TEST_WM:-none}" != none ]; then
    # Bottom to top, as the window manager stacks its windows.
    order=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    below=""
    for w in $order; do
      [ "$((w))" -eq "$tank" ] && below=tank
      [ "$((w))" -eq "$strip" ] && { [ "$below" = tank ] || fail "the strip is under the tank (stacking: $order)"; below=strip; }
    done
    [ "$below" = strip ] || fail "the window manager does not list both windows (stacking: $order)"
  fi
  echo "PASS: the tank is the display's $screen and the strip is above it (window manager: ${PELAGORA_TEST_WM:-none})"
  grep -q "Fish24" "$XDG_CACHE_HOME/pelagora/Pelagora.ini" 2>/dev/null || fail "no settings file after the first frame"
  focus=$(xdotool getwindowfocus 2>/dev/null)
  [ "$focus" = "$tank" ] || fail "the keyboard is not the tank's (focus: ${focus:-none}, the strip is $strip)"
  python3 "$(dirname "$0")/../support/press_keys.py" Escape
  wait_gone "$pid" 60 || fail "Escape did not end the program"
  wait "$pid"; code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after Escape"
  echo "PASS: the tank holds the keyboard and Escape ends the program with 0"
}

# Alt+F4, pressed on the keyboard while the tank is the active window, reaches
# the window manager, whose close ends the program with 0.
case_wm_alt_f4() {
  start_and_draw
  # A window manager now and then drops a shortcut (kwin the first one after
  # it starts): pressed again while the program runs. Without a close offered
  # to the window manager, no press ends it.
  for press in 1 2 3; do
    kill -0 "$pid" 2>/dev/null || break
    xdotool windowactivate --sync "$tank" || { kill -0 "$pid" 2>/dev/null || break; fail "the window manager did not activate the tank"; }
    python3 "$(dirname "$0")/../support/press_keys.py" Alt_L+F4
    wait_gone "$pid" 20 && break
  done
  wait_gone "$pid" 60 || fail "Alt+F4 on the tank did not end the program under ${PELAGORA_TEST_WM:-none}"
  wait "$pid"; code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after Alt+F4"
  echo "PASS: Alt+F4 on the tank ends the program with 0 under ${PELAGORA_TEST_WM:-none}"
}

# The other program a user leaves the game for (PELAGORA_OTHER_PROGRAM, built
# with the tests), started with the given options: its X window in $other
# once it is on the screen; what reaches it goes to $work/other.log.
start_other() {
  "$PELAGORA_OTHER_PROGRAM" "$@" > "$work/other.log" 2>&1 & other_pid=$!
  for _ in $(seq 1 2400); do grep -q '^window ' "$work/other.log" && break; sleep 0.05; done
  other=$(awk '/^window / {print $2; exit}' "$work/other.log")
  [ -n "$other" ] || fail "the other program did not show"
}
# until_within SECONDS COMMAND...: true as soon as the command is, false
# once the seconds are over.
until_within() {
  local deadline=$(( $(date +%s) + $1 )); shift
  until "$@"; do [ "$(date +%s)" -lt "$deadline" ] || return 1; sleep 0.05; done
}
# holds_for SECONDS COMMAND...: the command stays true at every look for the seconds.
holds_for() {
  local end=$(( $(date +%s%N) + $1 * 1000000000 )); shift
  while [ "$(date +%s%N)" -lt "$end" ]; do "$@" || return 1; sleep 0.1; done
}
# Whether a window of the name is on the screen: the first such in $found.
# A search that meets a window as it goes (the menu closing) says nothing,
# and the next look is made.
shown_named() { found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1); [ -n "$found" ]; }
keyboard_is() { [ "$(( $(xdotool getwindowfocus 2>/dev/null || echo 0) ))" -eq "$(( $1 ))" ]; }
# Whether window $1 is above window $2: in the window manager's stacking
# (bottom to top), or with none in the server's (xwininfo lists top first).
above() {
  local order w seen=""
  if [ "${PELAGORA_TEST_WM:-none}" != none ]; then
    order=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  else
    order=$(xwininfo -root -children | awk '/^ +0x/ {print $1}' | tac)
  fi
  for w in $order; do
    [ "$((w))" -eq "$(( $2 ))" ] && seen=yes
    [ "$((w))" -eq "$(( $1 ))" ] && { [ -n "$seen" ]; return; }
  done
  return 1
}
stacking() { xprop -root -notype _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //'; }
wm_state() { xprop -id "$1" -notype WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
# Whether the screen shows the other program's colour (orange) in its middle.
other_shows() {
  local r g b
  read -r r g b < <(import -silent -window root -crop 1x1+600+450 -depth 8 rgb:- 2>/dev/null | od -An -tu1)
  [ "$r $g $b" = "255 128 0" ]
}
# The window manager's Alt+Tab to the window. A window manager now and then
# drops a shortcut (kwin the first one after it starts): pressed again while
# the keyboard has not moved. A switch whose Alt came up before the window
# manager had the keyboard waits for Alt's release (openbox).
alt_tab_to() {
  for _ in 1 2 3; do
    python3 "$(dirname "$0")/../support/press_keys.py" Alt_L+Tab
    until_within 20 keyboard_is "$1" && return 0
    python3 "$(dirname "$0")/../support/press_keys.py" Alt_L
    until_within 5 keyboard_is "$1" && return 0
  done
  return 1
}
# The game as the user left it: the tank under its strip, above the other
# program, with the keyboard.
in_game() { keyboard_is "$tank" && above "$strip" "$tank" && above "$tank" "$other"; }
# Away from it: the other program above the tank and the strip, with the keyboard.
away() { keyboard_is "$other" && above "$other" "$tank" && above "$other" "$strip"; }
# The program up and drawing, its windows in $tank and $strip.
start_and_draw() {
  screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
  local desktop
  desktop=$(centre)
  "$program" & pid=$!
  find_tank_and_strip
  [ "$(first_frame_ms "$(date +%s%N)" "$desktop")" -lt 999999 ] || fail "no first frame"
  grep -q "Fish24" "$XDG_CACHE_HOME/pelagora/Pelagora.ini" 2>/dev/null || fail "no settings file after the first frame"
}
# Escape on the keyboard ends the program with 0: the tank holds the keyboard.
escape_ends_it() {
  python3 "$(dirname "$0")/../support/press_keys.py" Escape
  wait_gone "$pid" 60 || fail "Escape did not end the program $1"
  wait "$pid"; code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after Escape $1"
}

# Alt+Tab to another program and back, as a desktop user leaves a game and
# comes back. Away, the other program stays on top with the keyboard: the
# game once put the tank back over it half a second later (xfwm4), while the
# keys still went to the program now hidden. Back, the tank is on top under
# its strip and holds the keyboard.
case_wm_leave_and_return() {
  start_and_draw
  start_other
  xdotool windowactivate "$tank" 2>/dev/null
  until_within 60 in_game || fail "the game did not come back above the other program (focus: $(xdotool getwindowfocus), stacking: $(stacking))"
  alt_tab_to "$other" || fail "Alt+Tab did not reach the other program (focus: $(xdotool getwindowfocus))"
  holds_for 3 away || fail "away from the game, the other program did not stay on top with the keyboard (focus: $(xdotool getwindowfocus), other $other, tank $tank, strip $strip, stacking: $(stacking))"
  other_shows || fail "the other program is not what the screen shows"
  python3 "$(dirname "$0")/../support/press_keys.py" a
  until_within 30 grep -q '^key a$' "$work/other.log" || fail "a key pressed away from the game did not reach the other program"
  echo "PASS: away from the game, the other program stays on top with the keyboard"
  alt_tab_to "$tank" || fail "Alt+Tab did not bring the game back (focus: $(xdotool getwindowfocus))"
  until_within 60 in_game || fail "back in the game, the tank is not on top under its strip with the keyboard (focus: $(xdotool getwindowfocus), stacking: $(stacking))"
  escape_ends_it "back in the game"
  echo "PASS: back in the game, the tank is on top under its strip and holds the keyboard (window manager: $PELAGORA_TEST_WM)"
}

# The window manager's minimise (a panel's, a key's) with the music dialog
# open: the tank, its strip and the dialog go; a restore, as a panel's
# activate does it, brings all three back with the tank drawn again at once
# and holding the keyboard.
case_wm_minimise_and_restore() {
  start_and_draw
  # The menu's "Music...", chosen once the menu is on the screen: keys
  # pressed before it would go to the tank.
  python3 "$(dirname "$0")/../support/press_keys.py" Menu
  until_within 120 menu_open || fail "the menu did not open"
  python3 "$(dirname "$0")/../support/press_keys.py" Down Down Down Down Down Return
  until_within 120 shown_named '^Pelagora - Music Settings$' || fail "the music dialog did not open"
  dialog=$found
  # Back to playing, the dialog left open above the tank.
  xdotool windowactivate "$tank" 2>/dev/null
  until_within 60 eval 'keyboard_is "$tank" && above "$dialog" "$tank"' ||
    fail "the tank did not take the keyboard with the dialog open above it (focus: $(xdotool getwindowfocus), stacking: $(stacking))"
  xdotool windowminimize "$tank"
  until_within 60 eval '[ "$(wm_state "$tank")" = Iconic ]' ||
    fail "the window manager did not minimise the tank (its state: $(wm_state "$tank"); allowed: $(xprop -id "$tank" _NET_WM_ALLOWED_ACTIONS))"
  # Gone with it (a compositing manager keeps minimised windows mapped, but
  # draws them no more).
  until_within 60 eval '[ "$(wm_state "$strip")" = Iconic ] && [ "$(wm_state "$dialog")" = Iconic ]' ||
    fail "the strip or the dialog was not minimised with the tank (strip: $(wm_state "$strip"), dialog: $(wm_state "$dialog"))"
  # Beside the dialog: what shows there while the tank is away.
  gone=$(look_at 300 800)
  xdotool windowactivate "$tank" 2>/dev/null
  until_within 60 eval '[ "$(wm_state "$tank")" = Normal ] && [ "$(wm_state "$strip")" = Normal ] && [ "$(wm_state "$dialog")" = Normal ]' ||
    fail "the restore did not bring the tank, its strip and the dialog back (tank: $(wm_state "$tank"))"
  until_within 60 eval 'above "$strip" "$tank" && above "$dialog" "$tank" && keyboard_is "$tank"' ||
    fail "restored, the strip and the dialog are not above the tank, or the tank lacks the keyboard (focus: $(xdotool getwindowfocus), stacking: $(stacking))"
  until_within 60 eval '[ "$(look_at 300 800)" != "$gone" ]' || fail "restored, the tank is not drawn"
  echo "PASS: minimised and restored with its strip and the music dialog, drawn and with the keyboard (window manager: $PELAGORA_TEST_WM)"
  # The first Escape hides the dialog, the second ends the game.
  python3 "$(dirname "$0")/../support/press_keys.py" Escape
  until_within 60 eval '[ "$(wm_state "$dialog")" != Normal ]' || fail "Escape did not hide the music dialog"
  escape_ends_it "after the restore"
}

# A panel's "show desktop" and back: the tank and its strip go and stay
# gone, then come back drawn, the strip above the tank and the keyboard the
# tank's. A window manager hides them its own way: minimised (mutter,
# xfwm4) or only unmapped (openbox).
hidden() { [ "$(wm_state "$1")" = Iconic ] || ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
case_wm_show_desktop() {
  start_and_draw
  until_within 60 eval 'keyboard_is "$tank" && above "$strip" "$tank"' || fail "the game was not on top with the keyboard at the start"
  python3 "$(dirname "$0")/../support/show_desktop.py" on
  until_within 60 eval 'hidden "$tank" && hidden "$strip"' || fail "showing the desktop left the tank or the strip on the screen (tank: $(wm_state "$tank"))"
  gone=$(look_at 300 800)
  holds_for 3 eval 'hidden "$tank" && hidden "$strip"' || fail "the tank or the strip came back over the desktop by itself"
  python3 "$(dirname "$0")/../support/show_desktop.py" off
  until_within 60 eval '! hidden "$tank" && ! hidden "$strip" && above "$strip" "$tank" && keyboard_is "$tank"' ||
    fail "the desktop's end did not bring the game back on top with the keyboard (focus: $(xdotool getwindowfocus), stacking: $(stacking))"
  until_within 60 eval '[ "$(look_at 300 800)" != "$gone" ]' || fail "back from the desktop, the tank is not drawn"
  escape_ends_it "back from the desktop"
  echo "PASS: the desktop shown and back (window manager: $PELAGORA_TEST_WM)"
}

# With no window manager another program that maps itself above the tank and
# takes the keyboard keeps both: nothing of the game's comes over it.
case_other_program_on_top() {
  start_and_draw
  start_other --take-keyboard
  holds_for 3 away || fail "the other program did not stay on top with the keyboard (focus: $(xdotool getwindowfocus), children: $(xwininfo -root -children | awk '/^ +0x/ {printf "%s ", $1}'))"
  other_shows || fail "the other program is not what the screen shows"
  python3 "$(dirname "$0")/../support/press_keys.py" a
  until_within 30 grep -q '^key a$' "$work/other.log" || fail "a key pressed did not reach the other program"
  kill "$other_pid"; wait "$other_pid"
  # Without a window manager the keyboard follows the pointer once the other program is gone.
  xdotool mousemove 1500 900
  escape_ends_it "once the other program is gone"
  echo "PASS: another program above the tank keeps the keyboard and its place"
}

run_case "${2:-}"
