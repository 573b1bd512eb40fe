#!/usr/bin/env bash
# Builds the fuzz harnesses with clang's libFuzzer and the sanitizers, and runs
# each for the given number of seconds (default 60) on a copy of its seed
# corpus; the music harness keeps the warnings of the mixer's decoders off
# the output. A harness fails the run when it reports anything from a
# sanitizer or libFuzzer, ends with a status other than 0, or has an input
# that failed it in build-fuzz/ (NAME-crash-*, NAME-leak-*, ...); its whole
# output is kept in build-fuzz/fuzz-NAME.log. Every harness runs; the failed
# ones are named at the end. A harness runs without the shell's display and
# session bus, so that a desktop session, live or gone, has no say in it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/fuzz-lib.sh
seconds=${1:-60}
CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
ninja -C build-fuzz -j "${PELAGORA_JOBS:-$(nproc)}"
# A report names the line of ours it came through, not only the library's
# line it ended in: UBSan prints the stack too, and both sanitizers turn
# addresses into files and lines with LLVM's symbolizer.
symbolizer=$(command -v llvm-symbolizer || clang++ -print-prog-name=llvm-symbolizer)
if [ ! -x "$symbolizer" ]; then
  echo "fuzz: no llvm-symbolizer (Debian's llvm package): reports will show addresses, not lines" >&2
fi
export UBSAN_OPTIONS="print_stacktrace=1:external_symbolizer_path=$symbolizer${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export ASAN_OPTIONS="external_symbolizer_path=$symbolizer${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
failed=()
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
  fuzz_harness build-fuzz "$name" -max_total_time="$seconds" $options -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$name-" "corpus-$name" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "=== fuzzing failed: ${failed[*]}"
  exit 1
fi
echo "=== the fuzzers found nothing"
