#!/usr/bin/env bash
# The game on the phones' processor: builds the game and its tests for aarch64 (preset "arm64":
# Debian's cross compiler and :arm64 libraries, silent audio) and runs them through qemu-user:
# every test that needs no GL context, the level replays, the playthrough and the determinism
# checks among them, then the content validation. Then it plays every level's recorded win on
# x86-64 too (preset release) and compares the two processors' state hashes, level by level.
#   JOBS=N scripts/arm64.sh      N jobs for the builds and the tests (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
scripts/install-deps.sh
# Debian's cross compiler, qemu-user and the :arm64 development packages, beside the x86-64 ones.
# SDL2_mixer's is not among them: it cannot be installed beside the x86-64 one (this build is
# silent).
scripts/install-deps.sh crossbuild-essential-arm64 qemu-user-static \
  libsdl2-dev:arm64 libepoxy-dev:arm64 libegl-dev:arm64 libgles-dev:arm64 libbullet-dev:arm64 \
  librecast-dev:arm64 libsqlite3-dev:arm64 libspdlog-dev:arm64 libfmt-dev:arm64 libstb-dev:arm64 \
  libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64 libboost-dev:arm64

cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j "$jobs"
# Passed tests keep their whole output in the report: the replays print their state hashes there.
report="$PWD/build/arm64/tests.xml"
ctest --preset arm64 -j "$jobs" --output-junit "$report" --test-output-size-passed 1000000
qemu-aarch64-static build/arm64/apps/flockguard/flockguard validate --content content

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target level_tests
x86_report="$PWD/build/release/replays.xml"
ctest --preset release -j "$jobs" -R '^Levels/LevelReplay\.TheRecordedPlayWins' \
  --output-junit "$x86_report" --test-output-size-passed 1000000

# "LevelNN HASH" lines from a test report.
hashes() {
  grep -o 'state hash of [^:]*: [0-9a-f]*' "$1" | sed 's/^state hash of //; s/://' | sort
}
echo "State hash of every frame of each level's recorded win:"
join -a 1 -a 2 -e missing -o 0,1.2,2.2 <(hashes "$x86_report") <(hashes "$report") |
  tee build/arm64/state-hashes.txt |
  awk 'BEGIN { printf "  %-10s %-18s %s\n", "level", "x86-64", "aarch64" }
       { printf "  %-10s %-18s %-18s%s\n", $1, $2, $3, ($2 == $3 ? "" : " differs") }'

# Where two runs part: the first frame whose dumped poses differ, each object that differs there
# and in which value. Fails (2) when one of them is posed by the game's own code rather than the
# physics solver: that arithmetic is ours and must agree on both processors.
first_difference() {
  awk -v theirs="$2" '
    BEGIN { split("active position.x position.y position.z rotation.x rotation.y rotation.z " \
                  "rotation.w scale.x scale.y scale.z", names, " ") }
    {
      if ((getline other < theirs) <= 0) other = "(no such line)"
      if (frame != "" && $2 != frame) exit
      if ($0 == other) next
      if (frame == "") { frame = $2; print "    first parts at frame " frame ":" }
      split($0, mine, ": "); split(other, its, ": ")
      split(mine[2], a, " "); split(its[2], b, " ")
      text = ""
      for (i = 1; i <= 11; ++i) {
        field = i == 1 ? 2 : (i <= 4 ? i + 2 : (i <= 8 ? i + 3 : i + 4))
        if (a[field] != b[field]) text = text " " names[i] " " a[field] "/" b[field]
      }
      if (mine[1] != its[1]) text = " is " its[1] " there"
      sub(/^frame [0-9]+ /, "", mine[1])
      print "      " mine[1] ":" text
      if (mine[1] !~ / \((solver|on a solver body)\)$/) own = 1
    }
    END { exit own ? 2 : 0 }' "$1"
}

dumps=build/arm64/replay-dumps
status=0
while read -r level x86 aarch64; do
  [[ $x86 == "$aarch64" ]] && continue
  echo "  $level (x86-64 / aarch64):"
  rm -rf "$dumps" && mkdir -p "$dumps/x86-64" "$dumps/aarch64"
  filter="Levels/LevelReplay.TheRecordedPlayWinsAndTheNextLevelLoads/$level"
  FG_REPLAY_DUMP="$dumps/x86-64" build/release/tests/levels/level_tests --gtest_filter="$filter" \
    >/dev/null 2>&1
  FG_REPLAY_DUMP="$dumps/aarch64" qemu-aarch64-static build/arm64/tests/levels/level_tests \
    --gtest_filter="$filter" >/dev/null 2>&1
  first_difference "$dumps/x86-64/$level.txt" "$dumps/aarch64/$level.txt" || status=$?
done <build/arm64/state-hashes.txt
rm -rf "$dumps"
if [[ $status -ne 0 ]]; then
  echo "The processors part first in what the game's own code poses, not the physics solver." >&2
  exit 1
fi
