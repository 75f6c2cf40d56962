#!/usr/bin/env bash
# Two terminals on the demo store (two tmux sessions, 80 x 25, on a tmux server of this
# test's own): while the first is anywhere in the posting chain (the date selection, the
# engine's prompt, the date selection again after going back through the job program),
# the second one's attempt to change the store (the pay period table) is told which
# program holds it and goes back to the menu with nothing changed. Once the first has
# posted and is back at the main menu, the second changes the store.
# Usage: posting_lock.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: posting_lock.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
. "$(dirname "$0")/lib/suite_steps.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0610 kv0620 kv0520
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 >/dev/null
write_settings
paydt="$work/data/kvdpaydt.1"
paydt_before="$(md5sum < "$paydt")"

first="$session"
second="$session-2"
on() { session="$1"; }

# The second terminal asks for the pay period table and is sent back with the table as it
# was: $1 is the program the message must name.
refused_while_in() {
  on "$second"
  pay_periods_refused_while_held_by "$1"
  [ "$(md5sum < "$paydt")" = "$paydt_before" ] || fail "the pay period table changed while $1 held the store"
  on "$first"
}

on "$second"
start_suite

# The date selection holds the store.
on "$first"
start_suite
tmux send-keys -t "$session" "l"
wait_for "Enter posting date desired  12/21/26"
refused_while_in KV0610

# Through the job program to the engine's prompt: the lock goes along.
hand_over_shown_posting_date
refused_while_in KV0620

# Back to the date selection through the job program: still held.
tmux send-keys -t "$session" "g"
wait_for "Enter posting date desired  12/21/26"
refused_while_in KV0610

# Posted, and back at the main menu: the store is free.
hand_over_shown_posting_date
tmux send-keys -t "$session" "p"
wait_for "Back Office Main Menu - DEMO GRILL"
[ "$(stat -c %s "$work/data/KVDPOS.1")" = 96 ] || fail "the posting did not land its three totals"

# The second terminal fills the pay period table and saves it.
on "$second"
tmux send-keys -t "$session" "m"
fill_pay_periods_weekly
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
[ "$(head -c 16 "$paydt")" = "01/02/2601/09/26" ] || fail "the second terminal's pay period table was not saved"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
on "$first"
tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: posting lock"
