#!/usr/bin/env bash
# Draws the pictures of docs/screens/ offscreen from headless plays of the shipped game: the
# consent popup of a first start, the start, tutorial, settings, pause, win and lose popups, a
# walker's death, a three-star and a one-star win, the finish's confetti, the coins (rolling up on
# the win popup, and the next level's start popup with the new total), every level of the
# replays in tests/levels/replays/ just after its start and in the middle of its winning play,
# the skins popup's pages, a skin bought and Level04's walkers wearing it, and an upgrade bought
# in its shop tab.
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

# The skins popup from Level01's start popup: the first page as a new player finds it, a closed
# skin the coins do not reach (its price in red), and the second page after a drag with a skin of
# levels passed in view.
shot skins-first-page skins_open.json 60 --scene Level01
shot skins-closed-skin skins_closed_skin.json 70 --scene Level01
shot skins-second-page skins_second_page.json 110 --scene Level01
# Level01-03 won by their replays in one store, Mint bought on Level04's start popup with their
# coins, then Level04 played with its walkers in Mint.
prefs="$work/skins-bought"
mkdir -p "$prefs"
for level in Level01 Level02 Level03; do
  frames="$(grep -o '"frames": *[0-9]*' "$scripts/replays/$level.json" | head -1 | grep -o '[0-9]*$')"
  play="$(grep -o '"input": *"[^"]*"' "$scripts/replays/$level.json" | head -1 | sed 's/.*"\([^"]*\)"$/\1/')"
  "$game" --headless --content content --prefs "$prefs/prefs.sqlite3" --input "$scripts/replays/$play" \
    --frames "$frames" --scene "$level" >/dev/null
done
"$game" --headless --content content --prefs "$prefs/prefs.sqlite3" --input "$scripts/skin_buy.json" \
  --frames 100 --screenshot "$out/skins-bought.png@100" --scene Level04 >/dev/null
echo "$out/skins-bought.png"
frames="$(grep -o '"frames": *[0-9]*' "$scripts/replays/Level04.json" | head -1 | grep -o '[0-9]*$')"
"$game" --headless --content content --prefs "$prefs/prefs.sqlite3" \
  --input "$scripts/replays/level04_win.json" --frames "$((frames * 2 / 5))" \
  --screenshot "$out/skin-worn-Level04.png@$((frames * 2 / 5))" --scene Level04 >/dev/null
echo "$out/skin-worn-Level04.png"
# With Level04's coins as well, the hand's second refill step bought in the shop tab on Level05.
"$game" --headless --content content --prefs "$prefs/prefs.sqlite3" \
  --input "$scripts/replays/level04_win.json" --frames "$frames" --scene Level04 >/dev/null
"$game" --headless --content content --prefs "$prefs/prefs.sqlite3" \
  --input "$scripts/shop_upgrade_buy.json" --frames 90 --screenshot "$out/shop-upgrade-bought.png@90" \
  --scene Level05 >/dev/null
echo "$out/shop-upgrade-bought.png"
