#!/usr/bin/env bash
# A start with ten large pictures of the user's listed, own pictures on: the
# tank is drawn while they load, and SIGTERM ends the program meanwhile
# without waiting for them.
set -u
program=$1
. "$(dirname "$0")/program.sh"
mkdir -p "$XDG_CACHE_HOME/pelagora"

case_load() {
  # 6000 x 4000 of noise: each takes its time to decode and scale.
  convert -size 6000x4000 gradient:navy-orange -attenuate 0.4 +noise Gaussian -quality 90 "$work/large.jpg" ||
    fail "cannot make the picture"
  {
    printf '[Custom Images]\nRandomImage=0\nCycImage=1\nRepeatImage=0\nOwnImage=1\nImageTime=5\nImageSum=10\n'
    for i in $(seq 0 9); do printf 'ImageList%d=%s\n' "$i" "$work/large.jpg"; done
  } > "$XDG_CACHE_HOME/pelagora/Pelagora.ini"

  "$program" & pid=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelagora$' | head -n 1)
  [ -n "$win" ] || fail "no window titled Pelagora"
  # The fish move from frame to frame: the screen changes while the pictures load.
  first=$(import -window root rgb:- | md5sum)
  changed=0
  for _ in $(seq 1 300); do
    [ "$(import -window root rgb:- | md5sum)" != "$first" ] && { changed=1; break; }
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
  done
  [ "$changed" -eq 1 ] || fail "no frame drawn while the pictures load"
  echo "PASS: frames come while ten large pictures load"

  sigterm_ends_with_zero " while pictures load"
  # The list is the user's still.
  grep -q '^ImageSum=10$' "$XDG_CACHE_HOME/pelagora/Pelagora.ini" || fail "the picture list was not kept"
  echo "PASS: the list is kept"
}

run_case "${2:-}"
