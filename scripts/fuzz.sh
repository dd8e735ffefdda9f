#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while from its seed corpus:
#   fuzz.sh [seconds per target, default 30]
# Fails on any crash, leak, timeout, undefined behaviour or broken property. The seeds
# are copied, so what the fuzzer finds never lands in the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$root/build-fuzz" --parallel
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The layout target starts from the shipped documents and the rich text seeds as well as
# its own, and from two large documents made here, too large to keep in the repository:
# a run of 500 000 letters without a blank, and a paragraph of a megabyte.
seed_layout() {
  cp "$root/assets/Help/"*.rtf "$root/assets/Readme.rtf" "$root/fuzz/corpus/rtf/"* "$1/"
  { printf '{\\rtf1 '; head -c 500000 /dev/zero | tr '\0' x; printf '}'; } >"$1/run-without-a-blank.rtf"
  awk 'BEGIN { for (i = 0; i < 37000; i++) printf "words in one long paragraph " }' >"$1/one-long-paragraph.txt"
}

# Each input has -timeout seconds of wall-clock time: a layout that does not end fails
# the run. The largest layout seeds take about 5 s under the sanitizers on an idle machine,
# several times that on a loaded two-core one: the limit leaves room for a slow machine.
# A layout that ends but takes long fails sooner, by the layout target's own limit on
# processor time (fuzz/layout.cpp).
for target in rtf record numbers picture masters layout; do
  mkdir -p "$work/$target"
  cp "$root/fuzz/corpus/$target/"* "$work/$target/"
  if [ "$target" = layout ]; then seed_layout "$work/$target"; fi
  echo "== fuzz_$target for ${seconds} s"
  (cd "$work" && "$root/build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 \
      -print_final_stats=0 "$work/$target" 2>"$work/$target.log") || {
    tail -n 60 "$work/$target.log"
    echo "fuzz_$target failed"
    exit 1
  }
  tail -n 1 "$work/$target.log"
done
