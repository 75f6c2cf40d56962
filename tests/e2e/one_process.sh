#!/usr/bin/env bash
# The suite's programs are one binary, each program a link to it: going from the menu to a
# program of that binary and back runs the program in the same process (no exec: the
# process still runs the binary it started as), named after the program for ps and
# pgrep (its name and its command line), and leaves no file open behind it however often it is done. A program whose
# file is another binary (here a copy) is started by exec, and the way back from it too.
# Usage: one_process.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: one_process.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0603
cp "$build/programs/kv0602" "$work/programs/kv0602"
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 >/dev/null
write_settings
start_suite

pid="$(suite_pid)"
binary="$(readlink "/proc/$pid/exe")"
[ "$(cat "/proc/$pid/comm")" = kv0000 ] || fail "the menu's process is not named kv0000"
open_files() { ls "/proc/$pid/fd" | wc -l; }

# Menu to recipes and back, five times: one process, one binary, the same files open.
files_at_menu=""
for round in 1 2 3 4 5; do
  tmux send-keys -t "$session" "a"
  wait_for "Recipe Maintenance    Store - DEMO GRILL"
  [ "$(suite_pid)" = "$pid" ] || fail "round $round: the recipe program runs in another process"
  [ "$(readlink "/proc/$pid/exe")" = "$binary" ] || fail "round $round: the recipe program was exec'd"
  [ "$(cat "/proc/$pid/comm")" = kv0603 ] || fail "round $round: the process is not named kv0603"
  [ "$(tr -d '\0' < "/proc/$pid/cmdline")" = "$work/programs/kv0603" ] || fail "round $round: the command line is not kv0603's"
  tmux send-keys -t "$session" F1
  wait_for "Back Office Main Menu - DEMO GRILL"
  wait_for "[Enter] Start"
  [ "$(cat "/proc/$pid/comm")" = kv0000 ] || fail "round $round: back at the menu, not named kv0000"
  if [ -z "$files_at_menu" ]; then
    files_at_menu="$(open_files)"
  else
    [ "$(open_files)" = "$files_at_menu" ] || fail "round $round: $(open_files) files open, $files_at_menu before"
  fi
done

# The sub-recipe program is a copy, another binary: it is exec'd, and so is the menu after it.
tmux send-keys -t "$session" "d"
wait_for "Sub-Recipe Maintenance    Store - DEMO GRILL"
[ "$(readlink "/proc/$pid/exe")" = "$work/programs/kv0602" ] || fail "the copy of the sub-recipe program did not run"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
wait_for "[Enter] Start"
[ "$(readlink "/proc/$pid/exe")" = "$binary" ] || fail "the menu after the copy is not the suite's binary"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS one_process"
