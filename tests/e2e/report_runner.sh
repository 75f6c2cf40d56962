#!/usr/bin/env bash
# Drives the report runner in real binaries in a real terminal (tmux, 80 x 25) on the demo
# store with its reports compiled: "Run a report" on the main menu lists the library by
# category, Enter prints the inventory report into the spool folder and writes the
# comma-separated report into the data folder, both exactly as worked out from the demo
# store; F1 goes back to the menu. Then `kv --report` runs the same report from the
# shell, without the suite's screen, to standard output. The terminal runs on a tmux
# server of its own.
# Usage: report_runner.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: report_runner.sh BUILD_DIR}" && pwd)"
golden="$(cd "$(dirname "$0")/../reports/runner/golden" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
socket="runner-$$"
tmux() { command tmux -L "$socket" "$@"; }
trap 'cleanup; command tmux -L "$socket" kill-server 2>/dev/null || true; rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"' EXIT
link_programs kv kv0000 kv0vp kv0501 kv0int kvrun
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 --compiled >/dev/null
write_settings

# A golden text with the line ends of a printout or a CSV file.
crlf() { sed 's/$/\r/' "$golden/$1.txt"; }

start_suite

tmux send-keys -t "$session" "p"
wait_for "Run a report - DEMO GRILL"
wait_for " 1 Inventory"
screen | grep -qF "Inventory usage and cost         STOCKUSE" || fail "the inventory report is not listed"
screen | grep -qF " 3 Sales Item" || fail "the sales item category is not listed"
screen | grep -qF "Sales items for a spreadsheet    ITEMSCSV" || fail "the CSV report is not listed"

tmux send-keys -t "$session" Enter
wait_for "STOCKUSE printed: 68 of 68 records"
printout="$work/printouts/KVRUN-20261222-103000.txt"
[ -f "$printout" ] || fail "no printout in the spool folder: $(ls "$work/printouts" 2>&1)"
{ crlf STOCKUSE; printf '\f'; } | cmp -s - "$printout" || fail "the printout is not the inventory report"

tmux send-keys -t "$session" Down Enter
wait_for "ITEMSCSV written to"
crlf ITEMSCSV | cmp -s - "$work/data/ITEMSCSV.CSV" || fail "the CSV file is not the sales item report"

tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"

# From a script: the report to standard output, what was done on standard error.
tmux send-keys -t "$session" "clear; programs/kv --report STOCKUSE --output - > out.txt 2> said.txt; echo REPORT-\$?" Enter
wait_for "REPORT-0"
{ crlf STOCKUSE; printf '\f'; } | cmp -s - "$work/out.txt" || fail "kv --report wrote something else"
grep -qF "STOCKUSE written to standard output: 68 of 68 records" "$work/said.txt" || fail "kv --report said: $(cat "$work/said.txt")"
echo "PASS: report runner"
