#!/usr/bin/env bash
# Builds the fuzz harnesses with clang's libFuzzer and the sanitizers, and runs
# each for the given number of seconds (default 60) on a copy of its seed
# corpus; the music harness keeps the warnings of the mixer's decoders off
# the output. A crash leaves its input in build-fuzz/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
ninja -C build-fuzz -j "${PELAGORA_JOBS:-$(nproc)}"
for name in profile bitmap picture bmpruns wave music; do
  corpus=build-fuzz/corpus-$name
  mkdir -p "$corpus"
  # The music harness starts from the WAVE files and the tunes the build wrote.
  case $name in
    music) seeds="fuzz/corpus/wave fuzz/corpus/music build-fuzz/seeds-music"; options="-max_len=16384 -close_fd_mask=2" ;;
    *) seeds=fuzz/corpus/$name; options="-max_len=4096" ;;
  esac
  for s in $seeds; do cp -n "$s"/* "$corpus"/; done
  echo "=== fuzzing $name for ${seconds}s"
  # shellcheck disable=SC2086
  (cd build-fuzz && ./fuzz_$name -max_total_time="$seconds" $options -rss_limit_mb=4096 \
      -print_final_stats=1 "corpus-$name" 2>&1 | grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss|Done|==[0-9]+==ERROR|SUMMARY)" || true)
  if ls build-fuzz/crash-* build-fuzz/leak-* build-fuzz/timeout-* >/dev/null 2>&1; then
    echo "fuzzing $name found a failing input:"; ls build-fuzz/crash-* build-fuzz/leak-* build-fuzz/timeout-* 2>/dev/null
    exit 1
  fi
done
