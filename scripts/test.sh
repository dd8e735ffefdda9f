#!/usr/bin/env bash
# Sets up a fresh machine and runs every test: in the normal build, then each fuzz
# target of the readers of outside files for a short while (under AddressSanitizer and
# UndefinedBehaviorSanitizer), then every test again in a build under those sanitizers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
bash "$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$root/build" --output-on-failure

echo "== fuzzing the readers"
bash "$root/scripts/fuzz.sh" 30

echo "== sanitizer build"
bash "$root/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$root/build-asan" --output-on-failure
