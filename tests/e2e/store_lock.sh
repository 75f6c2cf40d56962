#!/usr/bin/env bash
# Two terminals on one store (two tmux sessions, 80 x 25, on a tmux server of this test's
# own): while the first changes the pay period table, the second is told who holds the
# store and goes back to the menu with nothing changed; the first one's save lands whole;
# once the first program is killed with kill -9 the store is free at once. Then a save
# left cut short is undone at the next start of the menu, with the message and a line in
# the suite's log.
# Usage: store_lock.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: store_lock.sh BUILD_DIR}" && pwd)"
socket="kv-store-lock-$$"
tmux() { command tmux -L "$socket" "$@"; }
. "$(dirname "$0")/lib/suite_session.bash"
. "$(dirname "$0")/lib/suite_steps.bash"
trap 'cleanup; command tmux -L "$socket" kill-server 2>/dev/null || true' EXIT
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520
write_settings
paydt="$work/data/kvdpaydt.1"

first="$session"
second="$session-2"
on() { session="$1"; }

# The first terminal opens the pay period table and fills it, not yet saved.
on "$first"
start_suite
tmux send-keys -t "$session" "m"
fill_pay_periods_weekly

# The second terminal wants the same table.
on "$second"
start_suite
pay_periods_refused_while_held_by KV0520

# The first one's save lands whole.
on "$first"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
[ "$(stat -c %s "$paydt")" = 416 ] || fail "the file does not hold 52 records"
[ "$(head -c 16 "$paydt")" = "01/02/2601/09/26" ] || fail "the records are not the filled dates"

# The first terminal holds the store again, and its program is killed.
tmux send-keys -t "$session" "m"
wait_for "Fill Table with Dates"
shell_pid="$(tmux display-message -p -t "$session" '#{pane_pid}')"
holder=""
for p in $(pgrep -P "$shell_pid"); do
  [ "$(cat "/proc/$p/comm")" = kv0520 ] && holder="$p"
done
[ -n "$holder" ] || fail "the pay period program's process was not found"
kill -9 "$holder"
wait_for "KV-ENDED-"

# The store is free at once for the second terminal.
on "$second"
tmux send-keys -t "$session" "m"
wait_for "Fill Table with Dates"
screen | grep -qF "being changed" && fail "the store was still held after kill -9"
wait_for " 1: 01/02/26  FRI"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"

# A save cut short after its writes: the menu's next start undoes it.
"$build/programs/kvjournalcheck" "$paydt" "99/99/9999/99/99"
[ "$(head -c 16 "$paydt")" = "99/99/9999/99/99" ] || fail "the cut-short save was not laid"
tmux send-keys -t "$session" "clear; programs/kv; echo KV-AGAIN-\$?" Enter
wait_for "A save that was cut short has been undone."
wait_for "These files are as they were before it: kvdpaydt.1"
[ "$(head -c 16 "$paydt")" = "01/02/2601/09/26" ] || fail "the table was not put back"
[ ! -e "$work/data/KVSTORE.JNL" ] || fail "the journal is still there"
grep -q " KV0000 undid a save that was cut short in .*: kvdpaydt.1$" "$work/KVSUITE.LOG" ||
  fail "the suite's log has no line of it: $(cat "$work/KVSUITE.LOG" 2>/dev/null)"
tmux send-keys -t "$session" Enter
wait_for "Back Office Main Menu - DEMO GRILL"
tmux send-keys -t "$session" F1
wait_for "KV-AGAIN-0"

echo "PASS: store lock"
