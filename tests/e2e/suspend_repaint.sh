#!/usr/bin/env bash
# Ctrl-Z stops the suite to the shell with the terminal given back (modes, normal screen,
# cursor); fg brings the same screen back; Ctrl-L repaints the whole screen after
# something else has written over it. Under each terminal type.
# Usage: suspend_repaint.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: suspend_repaint.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520
write_settings

# The screen with its colours, as the terminal shows it. Blanks at the end of a row are
# left out: a repaint may clear them where the first paint wrote spaces, which looks the
# same but reads differently.
picture() {
  tmux capture-pane -p -t "$session" -e -N | sed 's/\(\x1b\[[0-9;]*m\| \)*$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
}

for term in "${e2e_terms[@]}"; do
  start_shell
  tmux send-keys -t "$session" "stty -g > before; clear; programs/kv" Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
  tmux send-keys -t "$session" Down Down
  wait_for "Print one line per recipe with its cost"
  shown="$(picture)"
  cursor="$(pane_flag cursor_flag)"  # hidden, where the terminal type can hide it

  tmux send-keys -t "$session" C-z
  wait_for "Stopped"
  [ "$(pane_flag alternate_on)" = 0 ] || fail "$term: Ctrl-Z left the alternate screen on"
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "$term: Ctrl-Z left the cursor hidden"
  tmux send-keys -t "$session" "stty -g > stopped; echo MODES-NOTED" Enter
  wait_for "MODES-NOTED"
  cmp -s "$work/before" "$work/stopped" || fail "$term: Ctrl-Z left the terminal modes of the suite"

  tmux send-keys -t "$session" "fg" Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
  for _ in $(seq 1 100); do [ "$(picture)" = "$shown" ] && break; sleep 0.05; done
  [ "$(picture)" = "$shown" ] || fail "$term: fg did not bring back the screen as it was"
  [ "$(pane_flag cursor_flag)" = "$cursor" ] || fail "$term: the cursor is not as it was after fg"
  echo "ok: $term: Ctrl-Z and fg"

  # Something writes over the screen; Ctrl-L paints it again from the suite's grid.
  printf '\033[5;5HGARBAGE\033[2;1H\033[2K' > "$(tmux display-message -p -t "$session" '#{pane_tty}')"
  wait_for "GARBAGE"
  tmux send-keys -t "$session" C-l
  wait_gone "GARBAGE"
  for _ in $(seq 1 100); do [ "$(picture)" = "$shown" ] && break; sleep 0.05; done
  [ "$(picture)" = "$shown" ] || fail "$term: Ctrl-L did not repaint the whole screen"
  echo "ok: $term: Ctrl-L"

  tmux send-keys -t "$session" F1
  wait_for "READY\$"
  end_session
done
echo "PASS"
