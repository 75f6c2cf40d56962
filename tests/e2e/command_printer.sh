#!/usr/bin/env bash
# Prints through a real print command in a real terminal (tmux, 80 x 25), with the check
# program kverrcheck standing in for KV0603 and a small script as the printer: a command
# that fails at the end of the printout brings up the printer dialog and Enter prints the
# whole page once; a command that takes the page and never ends brings up the dialog after
# the printer timeout, F1 answers at once and nothing is printed.
# Usage: command_printer.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: command_printer.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int
ln -s "$build/programs/kverrcheck" "$work/programs/kv0603"

# The printer: fails as "$work/mode" says ("end": reads the page, then exit status 1;
# "hang": reads it and never ends), or, with no mode, appends the page to the printout.
cat > "$work/printer.sh" <<'SCRIPT'
#!/bin/sh
mode=$(cat "$1/mode" 2>/dev/null)
case $mode in
  end) cat > /dev/null; echo "paper jam" >&2; rm -f "$1/mode"; exit 1 ;;
  hang) cat > /dev/null; echo $$ > "$1/hung"; exec sleep 600 ;;
esac
exec cat >> "$1/printout"
SCRIPT
chmod +x "$work/printer.sh"
write_settings "command $work/printer.sh $work"
echo "printer-timeout = 2" >> "$work/kv.conf"
page="$(printf 'KVTEST PAGE\r\nLINE 1\r\nLINE 2\r\nLINE 3\r\n\f' | od -An -c | tr -s ' ' | tr -d '\n')"
printed() { od -An -c "$work/printout" 2>/dev/null | tr -s ' ' | tr -d '\n'; }

start_suite

# Fails at the end: the dialog; Enter sends the whole page again, and it is printed once.
echo end > "$work/mode"
tmux send-keys -t "$session" "b"
wait_for "* * * P R I N T E R   N O T   R E A D Y * * *"
[ ! -e "$work/printout" ] || fail "a failed printout was printed"
tmux send-keys -t "$session" Enter
wait_for "Back Office Main Menu - DEMO GRILL"
[ "$(printed)" = "$page" ] || fail "the page is not printed whole once: $(od -c "$work/printout")"

# Never ends: the dialog after the timeout, and F1 goes back to the menu at once (the
# command would have held the program for ten minutes).
rm -f "$work/printout"
echo hang > "$work/mode"
tmux send-keys -t "$session" "b"
wait_for "* * * P R I N T E R   N O T   R E A D Y * * *"
tmux send-keys -t "$session" F1
for _ in $(seq 1 100); do screen | grep -qF "Back Office Main Menu - DEMO GRILL" && break; sleep 0.05; done
screen | grep -qF "Back Office Main Menu - DEMO GRILL" || fail "F1 did not answer at once"
[ ! -e "$work/printout" ] || fail "F1 printed the page"
! kill -0 "$(cat "$work/hung")" 2>/dev/null || fail "the command that never ended was left running"
[ ! -e "$work/KVDELOG" ] || fail "the printer dialog wrote to the log"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: command printer"
