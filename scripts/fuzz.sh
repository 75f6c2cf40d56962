#!/usr/bin/env bash
# Runs the fuzz targets for a while: scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Builds build/fuzz/ with clang (-DKV_FUZZ=ON), writes the seed corpora, and runs each
# target (all of them when none is named: mbf, records, template, compiler, state_block,
# settings, pictures, report_library) for SECONDS (default 60), or until KV_FUZZ_RUNS
# executions when that is set, at most KV_FUZZ_JOBS (default 4) at once. Each target
# grows its own corpus in build/fuzz/fuzz/work/TARGET/ (kept from run to run) and puts an
# input that fails into build/fuzz/fuzz/artifacts/TARGET/; copy it to
# fuzz/crashers/TARGET/ once it is fixed, so that ctest runs it ever after. Prints one
# line per target: executions, seconds, crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ $# -gt 0 ] && shift
jobs="${KV_FUZZ_JOBS:-4}"
build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON -DKV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target kv_fuzz >/dev/null
out="$build/fuzz"
"$out/kv_fuzz_seeds" "$out/corpus" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$out"/*_fuzz; do targets+=("$(basename "${t%_fuzz}")"); done
fi

run_one() {
  local name="$1" work="$out/work/$1" artifacts="$out/artifacts/$1/"
  mkdir -p "$work" "$artifacts"
  local crashers=()
  [ -d "fuzz/crashers/$name" ] && crashers=("fuzz/crashers/$name")
  local started=$SECONDS
  "$out/${name}_fuzz" -max_total_time="$seconds" ${KV_FUZZ_RUNS:+-runs="$KV_FUZZ_RUNS"} -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$work" "$out/corpus/$name" "${crashers[@]}" >"$out/$name.log" 2>&1 || true
  local runs crashes
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log" | tail -1)"
  crashes="$(find "$artifacts" -type f | wc -l)"
  printf '%-16s %12s executions %6s s %3s crashes   (log %s)\n' "$name" "${runs:-?}" "$((SECONDS - started))" \
    "$crashes" "$out/$name.log"
}

running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
