#!/usr/bin/env bash
# Draws the pictures of docs/screens/ offscreen from headless plays of the shipped game: the
# consent popup of a first start, the start, tutorial, settings, pause, win and lose popups, a
# walker's death, a three-star and a one-star win, the finish's confetti, the coins (rolling up on
# the win popup, and the next level's start popup with the new total), and every level of the
# replays in tests/levels/replays/ just after its start and in the middle of its winning play.
set -euo pipefail
cd "$(dirname "$0")/.."
# FLOCKGUARD names an already built game to use instead of building the release one.
game="${FLOCKGUARD:-}"
if [[ -z "$game" ]]; then
  scripts/build.sh release flockguard
  game=build/release/apps/flockguard/flockguard
fi
scripts=tests/levels
out=docs/screens
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# FILE SCRIPT FRAME [flockguard options...]: one picture from a fresh store.
shot() {
  local file="$1" script="$2" frame="$3"
  shift 3
  local prefs="$work/$file"
  mkdir -p "$prefs"
  local input=()
  [[ -n "$script" ]] && input=(--input "$scripts/$script")
  "$game" --headless --content content --prefs "$prefs/prefs.sqlite3" "${input[@]}" \
    --frames "$frame" --screenshot "$out/$file.png@$frame" "$@" >/dev/null
  echo "$out/$file.png"
}

shot consent "" 40
shot start "" 40 --scene Level01
shot tutorial start_tap.json 45 --scene Level01
shot settings settings_from_level.json 80 --scene Level01
shot win level01_hand_drops_hunters.json 1509 --scene Level01
shot lose loop_lose_then_restart.json 985 --scene Level01
# The hunters catch the flock; the first walkers burst and topple while the last still stand.
shot death loop_lose_then_restart.json 815 --scene Level01
shot pause pause_from_level.json 150 --scene Level05
shot win-three-stars replays/level01_win.json 1500 --scene Level01
shot win-one-star level09_one_walker_saved.json 1880 --scene Level09
# The first walker home sets off the finish's confetti.
shot finish-confetti replays/level01_win.json 1315 --scene Level01
# Level01's win pays 10 coins: the popup's counter is rolling up, then Level02 starts with them.
shot coins-win-rolling replays/level01_win.json 1473 --scene Level01
shot coins-next-start replays/level01_win.json 1560 --scene Level01

for manifest in "$scripts"/replays/Level*.json; do
  level="$(basename "$manifest" .json)"
  # The first "frames" of a manifest is its winning play's.
  frames="$(grep -o '"frames": *[0-9]*' "$manifest" | head -1 | grep -o '[0-9]*$')"
  play="$(grep -o '"input": *"[^"]*"' "$manifest" | head -1 | sed 's/.*"\([^"]*\)"$/\1/')"
  shot "$level-start" start_tap.json 60 --scene "$level"
  shot "$level-play" "replays/$play" "$((frames * 2 / 5))" --scene "$level"
done
