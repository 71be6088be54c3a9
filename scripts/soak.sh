#!/usr/bin/env bash
# Builds the sanitizer build (preset "asan") and soaks the game with random input, seeds side by side.
#   scripts/soak.sh [--seeds N] [--frames N] [--jobs N]   seeds 1..N (default 10) of N frames each
#                                                         (default 50000), N at a time (default 6)
# Each seed's output goes to BUILD/soak/seed-S.log; a failed seed is replayed exactly by
# `flockguard-soak --seed S --frames N`. SOAK_BUILD_DIR overrides the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n '3,4p' "$0" | sed 's/^# //' >&2
  exit 2
}

seeds=10
frames=50000
jobs=6
while [[ $# -gt 0 ]]; do
  case "$1" in
    --seeds) seeds="${2:-}"; shift 2 ;;
    --frames) frames="${2:-}"; shift 2 ;;
    --jobs) jobs="${2:-}"; shift 2 ;;
    *) usage ;;
  esac
  [[ "$seeds" =~ ^[1-9][0-9]*$ && "$frames" =~ ^[1-9][0-9]*$ && "$jobs" =~ ^[1-9][0-9]*$ ]] || usage
done

build="${SOAK_BUILD_DIR:-build/asan}"
cmake --preset asan -B "$build" >/dev/null
cmake --build "$build" -j 8 --target flockguard-soak

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
logs="$build/soak"
mkdir -p "$logs"

# One seed: its log, then a line of its own on how it went.
soak_seed() {
  local seed="$1" log="$logs/seed-$1.log" start end
  start=$(date +%s.%N)
  if "$build/apps/soak/flockguard-soak" --seed "$seed" --frames "$frames" --content content \
      >"$log" 2>&1; then
    end=$(date +%s.%N)
    printf 'seed %s: ok, %s frames/s; %s; %s\n' "$seed" \
      "$(echo "$frames / ($end - $start)" | bc)" \
      "$(grep -m1 '^scenes visited' "$log")" "$(grep -m1 '^level events' "$log")"
  else
    printf 'seed %s: FAILED (exit %s), see %s; replay: flockguard-soak --seed %s --frames %s\n' \
      "$seed" "$?" "$log" "$seed" "$frames"
    return 1
  fi
}

pids=()
failed=0
for seed in $(seq 1 "$seeds"); do
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || failed=1; done
  soak_seed "$seed" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
