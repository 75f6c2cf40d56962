#!/usr/bin/env bash
# Drives the pay period program from the main menu in a real terminal (tmux, 80 x 25):
# the store's table is filled weekly for the current year, nothing reaches the file
# before Exit, and after a fresh start of the suite the table reads back as it was left.
# Usage: pay_periods.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: pay_periods.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
. "$(dirname "$0")/lib/suite_steps.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520
write_settings
paydt="$work/data/kvdpaydt.1"
start_suite

# The pay period program, its menu, the fill menu, weekly from Friday 2 January 2026.
tmux send-keys -t "$session" "m"
wait_for "Pay Period Dates Maintenance"
fill_pay_periods_weekly
screen | grep -qF " 2: 01/09/26  FRI" || fail "line 2 is not a week after line 1"
[ ! -s "$paydt" ] || fail "the table was written before Exit"

# Exit writes all 52 records and goes back to the main menu.
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
[ "$(stat -c %s "$paydt")" = 416 ] || fail "the file does not hold 52 records"
[ "$(head -c 16 "$paydt")" = "01/02/2601/09/26" ] || fail "the records are not the filled dates"

# A fresh start of the suite reads the table back.
tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
tmux send-keys -t "$session" "clear; programs/kv; echo KV-AGAIN-\$?" Enter
wait_for "Back Office Main Menu - DEMO GRILL"
tmux send-keys -t "$session" "m"
wait_for "Pay Period Dates Maintenance"
wait_for " 1: 01/02/26  FRI"
screen | grep -qF "13: 03/27/26  FRI" || fail "line 13 did not read back"
screen | grep -qF "52: 12/25/26  FRI" || fail "line 52 did not read back"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
tmux send-keys -t "$session" F1
wait_for "KV-AGAIN-0"

echo "PASS: pay periods"
