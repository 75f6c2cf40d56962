#!/usr/bin/env bash
# The numeric keypad under each terminal type, whatever mode the terminal puts it in:
# keypad 2 and 8 move the main menu's bar (and start nothing), keypad digits type into
# "Enter line : ", keypad Enter enters, and an escape sequence nobody knows is one ignored
# key, not its letters.
# Usage: keypad.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: keypad.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520
write_settings

help_row() { screen | sed -n 22p; }

for term in "${e2e_terms[@]}"; do
  start_suite
  first="$(help_row)"
  echo "$first" | grep -qF "Recipes: ingredient lines" || fail "$term: the bar does not start on Recipe maintenance"
  tmux send-keys -t "$session" KP2
  wait_for "Print the complete recipe listing"
  screen | grep -qF "Report" && screen | grep -qF "Import" && fail "$term: keypad 2 started the report import"
  tmux send-keys -t "$session" KP8
  wait_for "Recipes: ingredient lines"

  # "Enter line : " of the pay period program takes keypad digits; keypad Enter ends the
  # field, and line 4 is edited (its month field at row 7, column 5).
  tmux send-keys -t "$session" "m"
  wait_for "Pay Period Dates Maintenance"
  wait_for "Edit Dates"
  tmux send-keys -t "$session" Enter
  wait_for "Enter line :"
  tmux send-keys -t "$session" -l $'\e[99~'
  tmux send-keys -t "$session" -l $'\eOz'
  tmux send-keys -t "$session" KP4
  wait_for "Enter line : 4"
  screen | grep -qE "Enter line : 4\. *$" || fail "$term: the field holds more than the keypad digit"
  tmux send-keys -t "$session" KPEnter
  wait_for "Press F1 When Done"
  [ "$(pane_flag cursor_y),$(pane_flag cursor_x)" = "6,4" ] ||
    fail "$term: the cursor is at $(pane_flag cursor_y),$(pane_flag cursor_x), not in line 4's month"
  tmux send-keys -t "$session" F1
  wait_gone "Press F1 When Done"
  tmux send-keys -t "$session" F1
  wait_for "Back Office Main Menu"
  tmux send-keys -t "$session" F1
  wait_for "KV-ENDED-0"
  echo "ok: $term keypad"
  end_session
done
echo "PASS"
