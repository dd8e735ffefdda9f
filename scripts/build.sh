#!/usr/bin/env bash
# Configures and builds one build folder: build.sh <folder> [cmake options...]
set -euo pipefail
if [ $# -lt 1 ]; then
  cat >&2 <<'USAGE'
usage: build.sh <folder> [cmake options...]
Configures (with Ninja) and builds everything in <folder>, under the repository's
root; the options go to cmake. For example:
  build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF
USAGE
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"
shift
cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null
cmake --build "$root/$dir" --parallel
