#!/usr/bin/env bash
# Every signal that ends a process and can be caught gives the terminal back as the shell
# had it (modes, normal screen, cursor) and removes the suite's session folder; after a
# kill -9, which nothing can catch, the next kv removes the folder the dead suite left.
# Under each terminal type.
# Usage: signals.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: signals.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520
write_settings

signals=(QUIT USR1 USR2 ALRM ILL TRAP SYS XCPU XFSZ VTALRM PROF TERM HUP INT)

# Starts the suite from a shell that notes the terminal modes before and after it. The
# shell is not the interactive one, which would set its own modes back by itself, and it
# goes on after a child that died of SIGINT.
start_noting_modes() {
  rm -f "$work/before" "$work/after"
  start_shell
  tmux send-keys -t "$session" "sh -c 'trap : INT; ulimit -c 0; stty -g > before; clear; programs/kv; stty -g > after; echo KV-ENDED'" Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
}

check_given_back() {
  local what="$1"
  wait_for "KV-ENDED"
  wait_file "$work/after"
  cmp -s "$work/before" "$work/after" || fail "$what: the terminal modes are not the shell's"
  [ "$(pane_flag alternate_on)" = 0 ] || fail "$what: still on the alternate screen"
  [ "$(pane_flag cursor_flag)" = 1 ] || fail "$what: the cursor is hidden"
  [ -z "$(session_folders)" ] || fail "$what: left the session folder $(session_folders)"
}

for term in "${e2e_terms[@]}"; do
  for sig in "${signals[@]}"; do
    start_noting_modes
    pid="$(suite_pid)"
    [ -n "$pid" ] || fail "$term: no suite process"
    kill -s "$sig" "$pid"
    check_given_back "$term SIG$sig"
    end_session
  done
  echo "ok: $term: ${signals[*]} give the terminal back and leave no session folder"

  # A program the menu handed the terminal over to gives it back as well.
  start_noting_modes
  tmux send-keys -t "$session" "m"
  wait_for "Edit Dates"
  kill -s TERM "$(suite_pid)"
  check_given_back "$term SIGTERM in the pay period program"
  end_session

  # kill -9: the folder stays, and the next start of kv removes it.
  start_noting_modes
  left="$(session_folders)"
  kill -s KILL "$(suite_pid)"
  wait_for "KV-ENDED"
  [ "$(session_folders)" = "$left" ] || fail "$term: the session folder went with kill -9"
  tmux send-keys -t "$session" "reset; clear; programs/kv; echo KV-AGAIN-\$?" Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
  session_folders | grep -qxF "$left" && fail "$term: kv left the dead suite's folder $left"
  tmux send-keys -t "$session" F1
  wait_for "KV-AGAIN-0"
  [ -z "$(session_folders)" ] || fail "$term: the session folder stayed after the exit"
  echo "ok: $term: kv removes the folder of a suite killed with -9"
  end_session
done
echo "PASS"
