#!/usr/bin/env bash
# Sets up a fresh machine and runs every test: in the normal build, then each fuzz
# target of the readers of outside files for a short while (under AddressSanitizer and
# UndefinedBehaviorSanitizer), then every test again in a build under those sanitizers.
# Warnings fail the builds. The test cases run in parallel, one process each; the
# sanitizer pass leaves out the cases labelled `timing`, which hold wall-clock limits.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== normal build"
bash "$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== fuzzing the readers"
KORVANE_WERROR=ON bash "$root/scripts/fuzz.sh" 30

echo "== sanitizer build"
bash "$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF \
    -DKORVANE_WERROR=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" -LE timing
