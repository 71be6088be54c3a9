#!/usr/bin/env bash
# Builds the libFuzzer harnesses (in the sanitizer build, preset "asan") and runs them.
#   scripts/fuzz.sh --replay [HARNESS...]      each seed and regression input once, then stop
#   scripts/fuzz.sh --minutes N [HARNESS...]   fuzz every harness for N minutes, side by side
# Seeds are every .json under content/ plus fuzz/seeds/<harness>/; inputs found while fuzzing
# collect in build/asan/fuzzing/corpus/<harness>/, crashes in build/asan/fuzzing/crashes/<harness>/.
# A crash worth keeping goes into fuzz/regressions/<harness>/, which --replay runs too.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n '3,4p' "$0" | sed 's/^# //' >&2
  exit 2
}

mode=""
minutes=0
case "${1:-}" in
  --replay) mode=replay; shift ;;
  --minutes)
    mode=fuzz
    minutes="${2:-}"
    [[ "$minutes" =~ ^[0-9]+$ && "$minutes" -gt 0 ]] || usage
    shift 2
    ;;
  *) usage ;;
esac

all=(scene asset save_record input_script command_line numeric_format)
harnesses=("${@:-${all[@]}}")
for harness in "${harnesses[@]}"; do
  [[ " ${all[*]} " == *" $harness "* ]] || { echo "unknown harness '$harness'; one of: ${all[*]}" >&2; exit 2; }
done
# Documents of the game feed every harness that reads JSON.
json_harnesses=" scene asset save_record input_script "

cmake --preset asan >/dev/null
cmake --build --preset asan --target "${harnesses[@]/%/_fuzzer}"

build=build/asan
runs="$build/fuzzing"
for harness in "${harnesses[@]}"; do
  seeds="$runs/seeds/$harness"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$runs/corpus/$harness" "$runs/crashes/$harness"
  if [[ "$json_harnesses" == *" $harness "* ]]; then
    while IFS= read -r -d '' file; do
      cp "$file" "$seeds/$(echo "${file#content/}" | tr / _)"
    done < <(find content -name '*.json' -print0)
  fi
  [[ -d "fuzz/seeds/$harness" ]] && cp fuzz/seeds/"$harness"/* "$seeds/"
done

# Directories of one harness: new inputs go to the first.
inputs_of() {
  local harness="$1"
  echo "$runs/corpus/$harness" "$runs/seeds/$harness"
  [[ -d "fuzz/regressions/$harness" ]] && echo "fuzz/regressions/$harness"
  return 0
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The harnesses log every refused input; only libFuzzer's and the sanitizers' reports are shown.
common=(-dict=fuzz/fields.dict -close_fd_mask=3)

if [[ "$mode" == replay ]]; then
  failed=0
  for harness in "${harnesses[@]}"; do
    # The seeds and regressions only: what earlier fuzzing found is not part of the replay.
    dirs=("$runs/seeds/$harness")
    [[ -d "fuzz/regressions/$harness" ]] && dirs+=("fuzz/regressions/$harness")
    log="$runs/crashes/$harness.replay.log"
    if "$build/fuzz/${harness}_fuzzer" "${common[@]}" -runs=0 \
        -artifact_prefix="$runs/crashes/$harness/" "${dirs[@]}" >"$log" 2>&1; then
      echo "$harness: $(grep -o 'INITED.*' "$log" | head -n 1)"
    else
      echo "$harness: FAILED" >&2
      tail -n 40 "$log" >&2
      failed=1
    fi
  done
  exit "$failed"
fi

pids=()
for harness in "${harnesses[@]}"; do
  # shellcheck disable=SC2046
  "$build/fuzz/${harness}_fuzzer" "${common[@]}" -max_total_time=$((minutes * 60)) \
    -artifact_prefix="$runs/crashes/$harness/" $(inputs_of "$harness") \
    >"$runs/crashes/$harness.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${harnesses[$i]}: no crash ($(grep -c . "$runs/crashes/${harnesses[$i]}.log") log lines)"
  else
    echo "${harnesses[$i]}: CRASH, see $runs/crashes/${harnesses[$i]}.log and $runs/crashes/${harnesses[$i]}/"
    failed=1
  fi
done
exit "$failed"
