#!/usr/bin/env bash
# Drives the error handler in real binaries in a real terminal (tmux, 80 x 25), with the
# check program kverrcheck standing in for KV0603: a run-time failure appends the exact
# log line to KVDELOG in the current directory, shows the failure screen and returns to
# the main menu after Enter; a printer that is not there brings up the retry dialog, and
# once it is there Enter prints the whole page; F1 in the dialog goes back to the menu
# without a log line.
# Usage: error_handler.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: error_handler.sh BUILD_DIR}" && pwd)"
source_file="$(cd "$(dirname "$0")/../.." && pwd)/src/programs/kverrcheck.cpp"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int
ln -s "$build/programs/kverrcheck" "$work/programs/kv0603"
# The printer is a file in a folder that is not there yet: the printer is "off".
write_settings "file $work/lp/printout"

line="$(grep -n '// KVTEST-FAILURE-LINE$' "$source_file" | head -1 | cut -d: -f1)"
[ -n "$line" ] || fail "no marked failure line in $source_file"
expected_log="$(printf 'PROG KVTEST    ERROR   61  LINE  %5d  DATE  12-22-2026  TIME  10:30:00\r' "$line")"

start_suite

# A failure: the log line, the failure screen, and only Enter leaves it.
tmux send-keys -t "$session" "a"
wait_for "PRESS <ENTER> TO CONTINUE..."
screen | sed -n 1p | sed "s/ *$//" | grep -qxF "PROG. KVTEST ERROR # 61  LINE# $line  TIME 10:30:00 DATE 12-22-2026" \
  || fail "the failure line is not as expected"
[ -f "$work/KVDELOG" ] || fail "no KVDELOG in the current directory"
[ "$(cat "$work/KVDELOG")" = "$expected_log" ] || fail "the log line is not exact: $(od -c "$work/KVDELOG" | head -5)"
tmux send-keys -t "$session" "x"
sleep 0.3
screen | grep -qF "PRESS <ENTER> TO CONTINUE..." || fail "a key other than Enter left the failure screen"
tmux send-keys -t "$session" Enter
wait_for "Back Office Main Menu - DEMO GRILL"

# The printer is not ready: the dialog, its help lines, and Enter once it is there
# prints the whole page once.
tmux send-keys -t "$session" "b"
wait_for "* * * P R I N T E R   N O T   R E A D Y * * *"
wait_for "PRESS <ENTER> WHEN READY OR [F1] TO EXIT THIS SECTION..."
tmux send-keys -t "$session" F2
wait_for "PLEASE CONSULT YOUR OPERATORS MANUAL"
mkdir "$work/lp"
tmux send-keys -t "$session" Enter
wait_for "Back Office Main Menu - DEMO GRILL"
[ "$(od -An -c "$work/lp/printout" | tr -s ' ' | tr -d '\n')" = \
  "$(printf 'KVTEST PAGE\r\nLINE 1\r\nLINE 2\r\nLINE 3\r\n\f' | od -An -c | tr -s ' ' | tr -d '\n')" ] \
  || fail "the printed page is not the whole page once: $(od -c "$work/lp/printout")"

# F1 in the dialog: back to the menu, no log line.
rm -rf "$work/lp"
tmux send-keys -t "$session" "b"
wait_for "* * * P R I N T E R   N O T   R E A D Y * * *"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
[ "$(wc -l < "$work/KVDELOG")" = 1 ] || fail "the printer dialog wrote to the log"

# A second failure: a second line after the first.
tmux send-keys -t "$session" "a"
wait_for "PRESS <ENTER> TO CONTINUE..."
tmux send-keys -t "$session" Enter
wait_for "Back Office Main Menu - DEMO GRILL"
[ "$(cat "$work/KVDELOG")" = "$expected_log"$'\n'"$expected_log" ] || fail "the second line was not appended"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: error handler"
