#!/usr/bin/env bash
# Drives the report import in real binaries in a real terminal (tmux, 80 x 25): the main
# menu's "Report import" starts KV0805, which asks for the removable medium (the folder
# the settings name), finds nothing in an empty one and asks again, then copies the
# templates, compiled reports and title files exactly and rebuilds "rptdir" before the
# menu comes back.
# Usage: report_import.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: report_import.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
mkdir -p "$work/stick"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0805
write_settings
echo "removable-folder = stick" >> "$work/kv.conf"

# What the stick will hold: the demo store's report templates, a compiled report for one
# of them and a title file.
"$build/tools/kvdemo" "$work/made" --date 2026-12-22 >/dev/null
cp "$work/made/STOCKUSE.RPT" "$work/made/ITEMSCSV.RPT" "$work/"
printf 'compiled\r\n\032\000end\r\n' > "$work/STOCKUSE.PRE"
printf 'Labour report\r\nKV0RP07\r\n2\r\n' > "$work/KV0RP07.TTL"

start_suite

tmux send-keys -t "$session" "o"
wait_for "Import report templates from diskette"
wait_for "Insert disk into drive A: and press [ENTER]"
tmux send-keys -t "$session" Enter
wait_for "No reports found on diskette. Press [ENTER]..."
cp "$work/STOCKUSE.RPT" "$work/ITEMSCSV.RPT" "$work/STOCKUSE.PRE" "$work/KV0RP07.TTL" "$work/stick/"
tmux send-keys -t "$session" Enter
wait_for "Insert disk into drive A: and press [ENTER]"
tmux send-keys -t "$session" Enter
wait_for "Back Office Main Menu - DEMO GRILL"

for f in STOCKUSE.RPT ITEMSCSV.RPT STOCKUSE.PRE KV0RP07.TTL; do
  cmp -s "$work/stick/$f" "$work/data/$f" || fail "$f is not an exact copy"
done
[ ! -e "$work/data/ITEMSCSV.PRE" ] || fail "a compiled report appeared for a template without one"
expected="$(printf ' 1 %-30s%-8s 2 %-30s%-8s' 'Inventory usage and cost' 'STOCKUSE' 'Labour report' 'KV0RP07')"
[ "$(cat "$work/data/rptdir")" = "$expected" ] || fail "rptdir is not as expected: $(od -c "$work/data/rptdir" | head -8)"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: report import"
