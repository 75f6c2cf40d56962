#!/usr/bin/env bash
# The failure paths of a program reached from the menu in the same process (the recipe
# program, a link to the suite's binary): a data file that cannot be read brings up the
# failure screen with its log line, and Enter goes back to the menu; a print command that
# fails brings up the printer dialog, Enter prints the page whole once, F1 goes back with
# nothing printed. Each way back ends at the menu in the same process with the same files
# open as before.
# Usage: same_process_failures.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: same_process_failures.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0603
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 >/dev/null

# The printer: with "end" in $work/mode it reads the page and fails once; otherwise it
# appends the page to the printout.
cat > "$work/printer.sh" <<'SCRIPT'
#!/bin/sh
if [ "$(cat "$1/mode" 2>/dev/null)" = end ]; then
  cat > /dev/null; echo "paper jam" >&2; rm -f "$1/mode"; exit 1
fi
exec cat >> "$1/printout"
SCRIPT
chmod +x "$work/printer.sh"
write_settings "command $work/printer.sh $work"
echo "printer-timeout = 2" >> "$work/kv.conf"
printed() { cat "$work/printout" 2>/dev/null | wc -c; }

start_suite
pid="$(suite_pid)"
binary="$(readlink "/proc/$pid/exe")"
open_files() { ls "/proc/$pid/fd" | wc -l; }
files_at_menu="$(open_files)"
back_at_menu() {
  wait_for "Back Office Main Menu - DEMO GRILL"
  wait_for "[Enter] Start"
  [ "$(suite_pid)" = "$pid" ] || fail "$1: the menu runs in another process"
  [ "$(cat "/proc/$pid/comm")" = kv0000 ] || fail "$1: back at the menu, the process is not named kv0000"
  [ "$(open_files)" = "$files_at_menu" ] || fail "$1: $(open_files) files open, $files_at_menu before"
}

# A recipe file that is a folder: the failure screen, the log line, Enter to the menu.
mv "$work/data/KVDRECP.1" "$work/KVDRECP.1"
mkdir "$work/data/KVDRECP.1"
tmux send-keys -t "$session" "a"
wait_for "PRESS <ENTER> TO CONTINUE..."
screen | sed -n 1p | grep -q "^PROG. KV0603 ERROR # 75  LINE# " || fail "the failure line is not the recipe program's"
[ "$(cut -c1-26 "$work/KVDELOG")" = "PROG KV0603    ERROR   75 " ] || fail "the log line is not as expected: $(cat -v "$work/KVDELOG")"
[ "$(cat "/proc/$pid/comm")" = kv0603 ] && [ "$(readlink "/proc/$pid/exe")" = "$binary" ] \
  || fail "the recipe program did not run in the menu's process"
tmux send-keys -t "$session" Enter
back_at_menu "after the failure screen"
rmdir "$work/data/KVDRECP.1"
mv "$work/KVDRECP.1" "$work/data/KVDRECP.1"

# The quick reference on a printer that fails once: the dialog; Enter prints it whole once.
echo end > "$work/mode"
tmux send-keys -t "$session" "c"
wait_for "* * * P R I N T E R   N O T   R E A D Y * * *"
[ "$(printed)" = 0 ] || fail "a failed printout was printed"
tmux send-keys -t "$session" Enter
back_at_menu "after the printer dialog's Enter"
once="$(printed)"
grep -qF "CLASSIC BURGER" "$work/printout" || fail "the quick reference was not printed after Enter in the printer dialog"
tmux send-keys -t "$session" "c"
back_at_menu "after a second quick reference"
for _ in $(seq 1 100); do [ "$(printed)" = $((2 * once)) ] && break; sleep 0.05; done
[ "$(printed)" = $((2 * once)) ] || fail "the printout after the dialog is not the page once: $once bytes, then $(printed)"
cmp -s <(head -c "$once" "$work/printout") <(tail -c "$once" "$work/printout") \
  || fail "the page printed after the dialog differs from the page printed straight away"

# F1 in the dialog: back to the menu, nothing printed.
echo end > "$work/mode"
tmux send-keys -t "$session" "c"
wait_for "* * * P R I N T E R   N O T   R E A D Y * * *"
tmux send-keys -t "$session" F1
back_at_menu "after the printer dialog's F1"
[ "$(printed)" = $((2 * once)) ] || fail "F1 in the printer dialog printed something"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS same_process_failures"
