#!/usr/bin/env bash
# Builds the game and plays it. Without a display the game says so and shows the headless form.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release
exec build/release/apps/flockguard/flockguard --content content "$@"
