#!/usr/bin/env bash
# Measures the program's start-up against a bare Qt window of the same client size with a
# few labels, on an X display: the time from launch to the first frame settled (the last
# frame sent to the X server before a quiet spell of 400 ms), the processor time all its
# threads used until then (steadier than the wall time on a busy machine), and the peak
# memory (VmHWM) once settled. Runs both alternately, after one warm-up each, and prints
# the medians and their ratios.
#
#   bash scripts/measure-startup.sh [build folder, default build] [runs, default 10]
#
# (a relative build folder is taken from the top of the source tree).
#
# Needs a build with the benchmarks (the default). Without DISPLAY it starts its own Xvfb
# (bash scripts/install-deps.sh measure installs it). Run by hand, on a quiet machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-build}" in
  /*) build="$1" ;;
  *) build="$root/${1:-build}" ;;
esac
runs="${2:-10}"
program="$build/run/korvane"
bare="$build/bench/korvane_bare_window"
probe="$build/bench/libkorvane_frame_probe.so"
# The main window's client area: 15225 x 10695 twips at 15 twips a pixel.
width=1015
height=713
quiet_ms=400

for f in "$program" "$bare" "$probe"; do
  [ -e "$f" ] || { echo "Missing $f: build first (bash scripts/build.sh ${1:-build})" >&2; exit 1; }
done

tmp="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "No X display and no Xvfb: bash scripts/install-deps.sh measure" >&2; exit 1; }
  n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  export DISPLAY=":$n"
fi
export QT_QPA_PLATFORM=xcb

# One launch of "$@": prints "<microseconds to the first frame settled> <peak kB>
# <microseconds of processor time>".
measure() {
  local log="$tmp/frames" start now last pid peak cpu
  : >"$log"
  start=$(date +%s%N)
  KORVANE_FRAME_LOG="$log" LD_PRELOAD="$probe" "$@" >/dev/null 2>&1 &
  pid=$!
  while :; do
    sleep 0.05
    now=$(date +%s%N)
    last=$(tail -n 1 "$log")
    [ -n "$last" ] && [ $((now - last)) -gt $((quiet_ms * 1000000)) ] && break
    if [ $((now - start)) -gt 20000000000 ]; then
      echo "No settled frame from $1 within 20 s" >&2
      kill "$pid"
      exit 1
    fi
  done
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  cpu=$(cat /proc/"$pid"/task/*/schedstat | awk '{ ns += $1 } END { printf "%d", ns / 1000 }')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v start="$start" -v quiet=$((quiet_ms * 1000000)) -v peak="$peak" -v cpu="$cpu" '
    NR == 1 { settled = $1 }
    NR > 1 { if ($1 - settled > quiet) exit; settled = $1 }
    END { printf "%d %d %d\n", (settled - start) / 1000, peak, cpu }' "$log"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$program" >/dev/null
measure "$bare" "$width" "$height" >/dev/null
: >"$tmp/program"
: >"$tmp/bare"
for i in $(seq "$runs"); do
  p=$(measure "$program")
  b=$(measure "$bare" "$width" "$height")
  echo "$p" >>"$tmp/program"
  echo "$b" >>"$tmp/bare"
  echo "$p $b" | awk -v i="$i" '{ printf "run %2d: program %6.1f ms (%5.1f ms CPU) %5.1f MB, bare window %6.1f ms (%5.1f ms CPU) %5.1f MB\n", i, $1 / 1000, $3 / 1000, $2 / 1024, $4 / 1000, $6 / 1000, $5 / 1024 }' >&2
done

p_ms=$(cut -d' ' -f1 "$tmp/program" | median)
b_ms=$(cut -d' ' -f1 "$tmp/bare" | median)
p_kb=$(cut -d' ' -f2 "$tmp/program" | median)
b_kb=$(cut -d' ' -f2 "$tmp/bare" | median)
p_cpu=$(cut -d' ' -f3 "$tmp/program" | median)
b_cpu=$(cut -d' ' -f3 "$tmp/bare" | median)
awk -v pt="$p_ms" -v bt="$b_ms" -v pm="$p_kb" -v bm="$b_kb" -v pc="$p_cpu" -v bc="$b_cpu" -v runs="$runs" 'BEGIN {
  printf "Medians of %d runs          program    bare window    ratio\n", runs
  printf "launch to first frame     %7.1f ms  %9.1f ms   %6.2f\n", pt / 1000, bt / 1000, pt / bt
  printf "  processor time          %7.1f ms  %9.1f ms   %6.2f\n", pc / 1000, bc / 1000, pc / bc
  printf "peak memory               %7.1f MB  %9.1f MB   %6.2f\n", pm / 1024, bm / 1024, pm / bm
}'
