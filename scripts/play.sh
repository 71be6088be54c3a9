#!/usr/bin/env bash
# Builds the game (only its executable) and plays it. Without a display the game says so and shows
# the headless form.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release flockguard
exec build/release/apps/flockguard/flockguard --content content "$@"
