#!/usr/bin/env bash
# Builds everything and runs every test: the debug build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
for preset in debug asan; do
  scripts/build.sh "$preset"
  ctest --preset "$preset" -j "$jobs"
done
build/debug/apps/flockguard/flockguard validate --content content
