#!/bin/sh
# Builds one fuzz target (or "all") with clang and libFuzzer in build-fuzz/ and
# runs it for SECONDS, starting from the seeds in tests/fuzz/corpus/<target>/.
# What it learns goes to build-fuzz/corpus/<target>/; a crash leaves its input
# in build-fuzz/ and fails the run.
#   tools/fuzz.sh motor_record 600
#   tools/fuzz.sh all 30
set -eu
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: tools/fuzz.sh TARGET|all SECONDS" >&2; exit 2; }
target=$1
seconds=$2
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ $launcher >/dev/null
if [ "$target" = all ]; then
  targets=$(cd tests/fuzz/corpus && ls)
else
  targets=$target
fi
for t in $targets; do
  cmake --build build-fuzz --target "fuzz_$t"
  mkdir -p "build-fuzz/corpus/$t"
  echo "fuzzing $t for $seconds s"
  (cd build-fuzz && "./fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
    "corpus/$t" "../tests/fuzz/corpus/$t" 2>&1 | grep -E "^(stat::number_of_executed_units|#[0-9]+ *DONE)|ERROR|SUMMARY|==[0-9]+==" || true)
  # libFuzzer's exit code is lost in the pipe: a crash leaves a crash-* file.
  if ls build-fuzz/crash-* build-fuzz/leak-* build-fuzz/timeout-* 2>/dev/null | grep -q .; then
    echo "fuzz target $t found a failure; its input is in build-fuzz/" >&2
    exit 1
  fi
done
