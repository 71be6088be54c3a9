#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers and runs every test,
# then checks the content, plays the game headless for ten seconds, and replays every fuzzing
# seed and regression input through the fuzz harnesses (a Clang build of its own).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh asan
ctest --preset asan -j "$(nproc)"
game=build/asan/apps/flockguard/flockguard
"$game" validate --content content
prefs="$(mktemp -d)"
trap 'rm -rf "$prefs"' EXIT
"$game" --headless --frames 600 --content content --prefs "$prefs/prefs.sqlite3"
scripts/fuzz.sh --replay
