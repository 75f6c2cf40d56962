#!/usr/bin/env bash
# Builds the suite and starts its main menu on the demo store. On first use it makes
# demo/: the store's data files in demo/data/, a spool folder demo/printouts/ for the
# printouts, and the settings demo/kv.conf that points at both. Arguments go to the
# launcher (./demo.sh KV0603 3, ./demo.sh --versions).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
echo "Building the suite in build/release ..." >&2
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" >/dev/null

demo="$PWD/demo"
mkdir -p "$demo/data" "$demo/printouts"
if [ -z "$(ls -A "$demo/data")" ] && [ -x build/release/tools/kvdemo ]; then
  echo "Making the demo store in demo/data ..." >&2
  build/release/tools/kvdemo "$demo/data" --compiled >/dev/null
fi
if [ ! -f "$demo/kv.conf" ]; then
  cat > "$demo/kv.conf" <<'CONF'
# Settings of the demo store (see README.md for every key).
data-folder = data/
store = 1, DEMO GRILL
printer = folder printouts/
CONF
fi
export KV_SETTINGS="$demo/kv.conf"
exec build/release/programs/kv "$@"
