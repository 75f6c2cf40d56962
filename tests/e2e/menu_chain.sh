#!/usr/bin/env bash
# Drives the real programs in a real terminal (tmux, 80 x 25): the launcher starts the
# main menu, a program not installed gets its message, the version program runs from the
# menu and comes back, Exit gives the shell its terminal back, and a function started
# directly ends the suite when it goes back to the menu.
# Usage: menu_chain.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: menu_chain.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
# A program folder with only the programs around the suite, so that every one of the ten
# is "not installed" whatever the build holds; kv0603 is the version program in disguise.
link_programs kv kv0000 kv0vp kv0501 kv0int
ln -s "$build/programs/kv0vp" "$work/programs/kv0603"
write_settings
start_suite

# The main menu, on the whole screen.
wait_for "Tue 22 Dec 2026  10:30"
screen | sed -n 3p | grep -q "Main Menu" || fail "the menu window is not on row 3"
screen | sed -n 23p | grep -qF "[Enter] Start" || fail "no key bar on row 23"
ls "$work/runtime" | grep -q '^kv-' || fail "no session folder"
[ "$(stat -c %a "$work/runtime/$(ls "$work/runtime")")" = 700 ] || fail "the session folder is not private"

# A program that is not installed: a message, the menu stays.
tmux send-keys -t "$session" "k"
wait_for "Reset sales figures: KV0600 is not installed in $work/programs/"

# The version program from the menu, and back.
tmux send-keys -t "$session" "v"
wait_for "Program version  1.0:001"
screen | grep -qF "Back Office Main Menu" || fail "the version box does not stand over the menu"
tmux send-keys -t "$session" Enter
wait_gone "Program version"
wait_for "[Enter] Start"

# Exit: the shell gets the terminal back, and the session folder is gone.
tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
screen | grep -qF "Main Menu" && fail "the menu is still on the screen after Exit"
[ -z "$(ls "$work/runtime")" ] || fail "the session folder was left behind"
tmux send-keys -t "$session" "stty -a | grep -o -- '-\?icanon' ; echo STTY-DONE" Enter
wait_for "STTY-DONE"
screen | grep -qx "icanon" || fail "the terminal was not given back in its normal mode"

# A function started directly: when it goes back to the menu the suite ends.
tmux send-keys -t "$session" "clear; programs/kv KV0603 3; echo DIRECT-ENDED-\$?" Enter
wait_for "Program version  (none given)"
screen | grep -qF "Back Office Main Menu" && fail "the menu showed before a direct start"
tmux send-keys -t "$session" Enter
wait_for "DIRECT-ENDED-0"
screen | grep -qF "Main Menu" && fail "the menu showed after a direct start"

# A direct start of a program that is not installed is refused before the suite starts.
tmux send-keys -t "$session" "clear; programs/kv KV0602 1; echo MISSING-\$?" Enter
wait_for "MISSING-1"
screen | grep -qF "kv: KV0602 is not installed in $work/programs/" || fail "no word of the missing program"
[ -z "$(ls "$work/runtime")" ] || fail "a refused start left a session folder"

# Started by hand, a program of the suite ends at once with a hint.
tmux send-keys -t "$session" "clear; programs/kv0000; echo BYHAND-\$?" Enter
wait_for "BYHAND-1"
screen | grep -qF "start the suite with kv" || fail "no hint for a program started by hand"

echo "PASS: menu chain"
