#!/usr/bin/env bash
# Checks the formatting, then builds everything once with Clang's address and undefined-behaviour
# sanitizers (preset "asan": the game, its tools, the tests, the benchmarks and the fuzz
# harnesses), runs every test, checks the content, plays the game headless for ten seconds, and
# replays every fuzzing seed and regression input through the fuzz harnesses.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh asan
# Some tests spend seconds waiting for the disk (SQLite syncing the stores they write): two jobs
# more than there are cores keep the cores busy meanwhile.
ctest --preset asan -j "$(($(nproc) + 2))"
game=build/asan/apps/flockguard/flockguard
"$game" validate --content content
prefs="$(mktemp -d)"
trap 'rm -rf "$prefs"' EXIT
"$game" --headless --frames 600 --content content --prefs "$prefs/prefs.sqlite3"
scripts/fuzz.sh --replay
