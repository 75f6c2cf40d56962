#!/usr/bin/env bash
# Builds the suite and starts its main menu on the demo store (created on first use).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" >/dev/null
export KV_SETTINGS="${KV_SETTINGS:-$PWD/demo/kv.conf}"
if [ ! -f "$KV_SETTINGS" ] && [ -x build/release/tools/kvdemo ]; then
  build/release/tools/kvdemo "$PWD/demo" >/dev/null
fi
exec build/release/programs/kv "$@"
