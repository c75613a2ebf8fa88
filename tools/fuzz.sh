#!/bin/sh
# Builds one fuzz target (or "all") with clang and libFuzzer in build-fuzz/ and
# runs it for SECONDS, starting from the seeds in tests/fuzz/corpus/<target>/.
# What it learns goes to build-fuzz/corpus/<target>/; a crash, leak, timeout,
# running out of memory or a very slow input leaves that input in build-fuzz/
# and fails the run.
#   tools/fuzz.sh motor_record 600
#   tools/fuzz.sh all 30
#   tools/fuzz.sh long [SECONDS]   every target for SECONDS (600 unless given),
#                                  the settings file for three times as long:
#                                  it keeps finding new paths the longest
set -eu
cd "$(dirname "$0")/.."
usage() {
  echo "usage: tools/fuzz.sh TARGET|all SECONDS   or   tools/fuzz.sh long [SECONDS]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
target=$1
if [ "$target" = long ]; then
  [ $# -le 2 ] || usage
  seconds=${2:-600}
else
  [ $# -eq 2 ] || usage
  seconds=$2
fi
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ $launcher >/dev/null
if [ "$target" = all ] || [ "$target" = long ]; then
  targets=$(cd tests/fuzz/corpus && ls)
else
  targets=$target
fi
for t in $targets; do
  run_for=$seconds
  [ "$target" = long ] && [ "$t" = settings_file ] && run_for=$((seconds * 3))
  cmake --build build-fuzz --target "fuzz_$t"
  mkdir -p "build-fuzz/corpus/$t"
  echo "fuzzing $t for $run_for s"
  # Settings files of a few lines show every rule of the format; longer
  # ones only slow each run down.
  max_len=""
  [ "$t" = settings_file ] && max_len="-max_len=1024"
  # shellcheck disable=SC2086
  (cd build-fuzz && "./fuzz_$t" -max_total_time="$run_for" -print_final_stats=1 -rss_limit_mb=2048 $max_len \
    "corpus/$t" "../tests/fuzz/corpus/$t" 2>&1 | grep -E "^(stat::number_of_executed_units|#[0-9]+ *DONE)|ERROR|SUMMARY|==[0-9]+==" || true)
  # libFuzzer's exit code is lost in the pipe: a failure leaves a file.
  if ls build-fuzz/crash-* build-fuzz/leak-* build-fuzz/timeout-* build-fuzz/oom-* build-fuzz/slow-unit-* 2>/dev/null |
    grep -q .; then
    echo "fuzz target $t found a failure; its input is in build-fuzz/" >&2
    exit 1
  fi
done
