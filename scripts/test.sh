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
# The game starts, loads scene 0 and plays a few seconds headless.
prefs="$(mktemp -d)"
build/asan/apps/flockguard/flockguard --headless --frames 600 --content content --prefs "$prefs/prefs.sqlite3"
rm -rf "$prefs"
