#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a fuzz build (QUINTARO_FUZZ) for a bounded time, as many at
# once as there are cores, each on its own corpus folder seeded from data/. A crash, a
# broken promise, a leak or an input that hangs fails the run; the input is kept in
# BUILD/fuzz-crashes and the target's log is printed.
#   run-fuzz.sh BUILD [SECONDS]    (60 seconds each unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: run-fuzz.sh BUILD [SECONDS]}
seconds=${2:-60}
# Every target the build made, so one added in fuzz/CMakeLists.txt is run too.
fuzzers=()
for target in "$build"/fuzz/*_fuzzer; do
  [[ -x "$target" ]] && fuzzers+=("$(basename "$target" _fuzzer)")
done
[[ ${#fuzzers[@]} -gt 0 ]] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

seeds=$build/fuzz-seeds
rm -rf "$seeds"
for name in "${fuzzers[@]}"; do mkdir -p "$seeds/$name" "$build/fuzz-corpus/$name"; done
mkdir -p "$build/fuzz-crashes" "$build/fuzz-logs"
cp data/*.DAT data/*.CFG "$seeds/utf8/"
cp data/*.DAT data/*.CFG "$seeds/text_file/"
cp data/QCJ*.DAT "$seeds/verb_file/"
cp data/VOC*.DAT "$seeds/vocab_file/"
cp data/*.CFG "$seeds/config_file/"
cp import/tests/fixtures/* "$seeds/import/"
printf 'A:\\LISTS\n..\nB:\\*.DAT\nC:\\tmp\\..\\TMP\nQCJ01.DAT\nqu_lanza.exe\n' > "$seeds/dos_path/paths"
# The drill seeds: the first byte chooses the drill, then Return starts its test (or
# takes its first item) and a few answers follow.
for drill in 0 1 2 3 4 5 6; do
  printf "\\x0$drill\\r\\r1\\r2\\rq\\r" > "$seeds/drill/start-$drill"
done

run_one() {
  local name=$1 build=$2 seeds=$3 seconds=$4
  if "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz-crashes/$name-" \
      "$build/fuzz-corpus/$name" "$seeds/$name" > "$build/fuzz-logs/$name.log" 2>&1; then
    echo "$name: $(grep -E '^stat::number_of_executed_units' "$build/fuzz-logs/$name.log" | awk '{print $2}') runs, nothing found"
  else
    echo "$name FAILED:"
    tail -n 60 "$build/fuzz-logs/$name.log"
    return 1
  fi
}
export -f run_one
printf '%s\n' "${fuzzers[@]}" |
  xargs -P "${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}" -I{} bash -c 'run_one "$@"' _ {} "$build" "$seeds" "$seconds"
