#!/usr/bin/env bash
# Music that was playing when the display went away is no crash: the next
# start plays it again. The program runs on an X server of this script's own,
# which it then loses.
set -u
program=$1
work=$(mktemp -d)
pid=
xvfb=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "$xvfb" ] && kill -9 "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME/pelagora" && chmod 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*"; [ -f "$work/run.err" ] && tail -n 20 "$work/run.err"; exit 1; }
folder=$XDG_CACHE_HOME/pelagora

# A minute of silence as an 8 kHz, 8-bit mono WAV: long enough to be playing
# when the display goes.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
track=$work/quiet.wav
bytes=480000
{
  printf 'RIFF'; le32 $((36 + bytes)); printf 'WAVEfmt '; le32 16
  printf '\x01\x00\x01\x00'; le32 8000; le32 8000; printf '\x01\x00\x08\x00'
  printf 'data'; le32 $bytes; head -c $bytes /dev/zero | tr '\0' '\200'
} > "$track"
printf '[Custom Settings]\nRandomMusic=0\nCycMusic=0\nRepeatMusic=1\nOwnMusic=1\nMusicSum=1\nMusicList0=%s\n' "$track" \
  > "$folder/Pelagora.ini"

coproc XVFB { exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 1280x800x24 2>"$work/xvfb.log"; }
xvfb=$XVFB_PID
read -r -t 120 -u "${XVFB[0]}" number && [ -n "$number" ] || fail "no X server: $(cat "$work/xvfb.log")"
DISPLAY=:$number "$program" 2> "$work/run.err" & pid=$!
# The track is in the player's hands while its marker is there.
for _ in $(seq 1 1200); do [ -f "$folder/MusicOpen" ] && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
[ -f "$folder/MusicOpen" ] || fail "the track was never opened"
# Let the first frames through, so the display is lost by a running program.
for _ in $(seq 1 600); do grep -q "Fish24" "$folder/Pelagora.ini" && break; sleep 0.1; done

kill -9 "$xvfb"; wait "$xvfb" 2>/dev/null; xvfb=
for _ in $(seq 1 1000); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
kill -0 "$pid" 2>/dev/null && fail "the program outlived its display by ten seconds"
wait "$pid"; code=$?
pid=
echo "the program ended with $code when its display went"
[ -f "$folder/MusicOpen" ] && fail "the marker stayed: $(cat "$folder/MusicOpen")"
grep -qF "$track" "$folder/MusicOpen.refused" 2>/dev/null && fail "the track is refused"

# The next start, on the test's own display, plays it.
"$program" 2> "$work/next.err" & pid=$!
for _ in $(seq 1 1200); do [ -f "$folder/MusicOpen" ] && break; kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
[ -f "$folder/MusicOpen" ] || fail "the next start did not open the track: $(cat "$work/next.err")"
grep -q "not opened again" "$work/next.err" && fail "the next start refused: $(cat "$work/next.err")"
kill -TERM "$pid"; wait "$pid"; pid=
echo "PASS: a lost display leaves the track playable"
