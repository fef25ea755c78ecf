#!/usr/bin/env bash
# Runs every test program of a build once in a single process with its tests in random order, all
# programs side by side, so that state one test leaves behind for another shows up; sourced by ./check.
set -euo pipefail

# starhold_shuffle_tests BUILD_DIR: non-zero when any program fails; its output and seed are printed.
starhold_shuffle_tests() {
  local build=$1 logs="$1/shuffle" program name room
  local -a names=() pids=() seeds=()
  rm -rf "$logs"
  mkdir -p "$logs"
  for program in "$build"/tests/test_*; do
    [ -x "$program" ] && [ -f "$program" ] || continue
    name=$(basename "$program")
    room=${name#test_}
    # As in ctest: the rooms that load the display libraries run without the leak check.
    local leaks=1
    if [ "$room" = view ] || [ "$room" = app ]; then leaks=0; fi
    # A new order each run; the seed is kept so a failing order can be run again.
    local seed=$((RANDOM % 99999 + 1))
    ASAN_OPTIONS="detect_leaks=$leaks" timeout 600 "$program" --gtest_shuffle --gtest_random_seed=$seed \
      --gtest_brief=1 >"$logs/$name.log" 2>&1 &
    names+=("$name")
    seeds+=("$seed")
    pids+=($!)
  done
  if [ ${#names[@]} -eq 0 ]; then
    echo "shuffle: no test programs under $build/tests" >&2
    return 1
  fi
  local i failed=0
  for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
      failed=1
      echo "shuffle: ${names[$i]} failed in shuffled order; again with" \
        "$build/tests/${names[$i]} --gtest_shuffle --gtest_random_seed=${seeds[$i]} ($logs/${names[$i]}.log):" >&2
      grep -E "^\[  FAILED  \]|Failure|ERROR|Sanitizer" "$logs/${names[$i]}.log" \
        | head -n 40 >&2 || tail -n 40 "$logs/${names[$i]}.log" >&2
    fi
  done
  [ $failed -eq 0 ] && echo "shuffle: ${#names[@]} test programs pass in shuffled order"
  return $failed
}
