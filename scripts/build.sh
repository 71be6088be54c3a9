#!/usr/bin/env bash
# Configures and builds one preset (debug, release or asan; release by default): everything, or
# only the given targets.
#   scripts/build.sh [PRESET [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
shift $(($# > 0 ? 1 : 0))
targets=()
[[ $# -gt 0 ]] && targets=(--target "$@")
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
