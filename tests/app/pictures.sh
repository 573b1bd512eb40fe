#!/usr/bin/env bash
# Starts with pictures of the user's listed, own pictures on. With ten large
# ones the tank is drawn while they load, and SIGTERM ends the program
# meanwhile without waiting for them; a hostile run-length BMP is shown as far
# as it draws inside its picture, and the program goes on.
set -u
program=$1
. "$(dirname "$0")/program.sh"
mkdir -p "$XDG_CACHE_HOME/pelagora"

# screen_changes WHEN: waits for a new frame on the screen, the program running.
screen_changes() {
  local first changed=0
  first=$(import -window root rgb:- | md5sum)
  for _ in $(seq 1 300); do
    [ "$(import -window root rgb:- | md5sum)" != "$first" ] && { changed=1; break; }
    kill -0 "$pid" 2>/dev/null || fail "the program ended $1"
  done
  [ "$changed" -eq 1 ] || fail "no frame drawn $1"
}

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
  screen_changes "while the pictures load"
  echo "PASS: frames come while ten large pictures load"

  sigterm_ends_with_zero " while pictures load"
  # The list is the user's still.
  grep -q '^ImageSum=10$' "$XDG_CACHE_HOME/pelagora/Pelagora.ini" || fail "the picture list was not kept"
  echo "PASS: the list is kept"
}

# The mean colour of a part of the screen, as "red green blue".
screen_colour() {
  import -window root -crop "$1" -resize '1x1!' -depth 8 txt:- | sed -n 's/.*srgb(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}

case_wrapping_moves() {
  # A 128 x 128 run-length BMP of one red: 2^32 / 255 moves of 255 rows
  # from its first row, then runs, which a row count that wrapped round to -1
  # would write just past the picture's memory. 67 MB, within the size a
  # picture file may have.
  perl -e '
    my ($w, $h, $moves) = (128, 128, 16843009);
    my $palette = pack("C8", 40, 30, 220, 0, 0, 255, 0, 0);
    my $offset = 14 + 40 + length($palette);
    my $pixels = (pack("C4", 0, 2, 0, 255) x $moves) . (pack("C2", 128, 1) x 3) . pack("C2", 0, 1);
    print "BM", pack("VvvV", $offset + length($pixels), 0, 0, $offset),
          pack("VllvvVVllVV", 40, $w, $h, 1, 8, 1, length($pixels), 2835, 2835, 2, 0), $palette, $pixels;
  ' > "$work/wrap.bmp" || fail "cannot make the picture"
  {
    printf '[Custom Images]\nRandomImage=0\nCycImage=1\nRepeatImage=0\nOwnImage=1\nImageTime=5\nImageSum=1\n'
    printf 'ImageList0=%s\n' "$work/wrap.bmp"
  } > "$XDG_CACHE_HOME/pelagora/Pelagora.ini"

  "$program" & pid=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelagora$' | head -n 1)
  [ -n "$win" ] || fail "no window titled Pelagora"
  # The picture behind the fish: the middle of the tank turns red.
  shown=0
  for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while the picture loaded"
    read -r r g b <<< "$(screen_colour 400x200+440+300)"
    [ "${r:-0}" -gt 120 ] && [ "$r" -gt $((2 * g)) ] && [ "$r" -gt $((2 * b)) ] && { shown=1; break; }
  done
  [ "$shown" -eq 1 ] || fail "the picture was not shown (the tank's middle is $r $g $b)"
  echo "PASS: the picture is shown"
  # Frames go on after it.
  screen_changes "after the picture was shown"
  echo "PASS: the program goes on"
  sigterm_ends_with_zero " after the picture"
}

run_case "${2:-}"
