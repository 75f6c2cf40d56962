#!/usr/bin/env bash
# A file failure that a person can act on: the error screen shows the place of the
# failing call in the program (not the shared helper's), and on a row of its own the
# file's path and the system's reason; KVDELOG keeps its one fixed line, and the suite's
# own log KVSUITE.LOG has the detail. kv --settings writes store names as UTF-8 and no
# control byte. Under each terminal type.
# Usage: errors.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: errors.sh BUILD_DIR}" && pwd)"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520
write_settings
sed -i 's|^data-folder = data$|data-folder = missing|' "$work/kv.conf"

# The place of the pay period program's call that opens its file.
line="$(grep -n 'openStoreFile<PayPeriodDate>' "$source_dir/src/payroll/pay_period_maintenance.cpp" | cut -d: -f1)"
[ -n "$line" ] || fail "no open call in the pay period program"
path="$work/missing/kvdpaydt.1"

for term in "${e2e_terms[@]}"; do
  rm -f "$work/KVDELOG" "$work/KVSUITE.LOG"
  start_suite
  tmux send-keys -t "$session" "m"
  wait_for "PRESS <ENTER> TO CONTINUE..."
  screen | sed -n 1p | grep -qE "^PROG\. KV0520 ERROR # 53  LINE# $line  TIME " ||
    fail "$term: the error line is not the open call's (line $line): $(screen | sed -n 1p)"
  screen | sed -n 5p | grep -qF "$path: No such file or directory" ||
    fail "$term: the error screen does not show the file and the reason"
  tmux send-keys -t "$session" Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
  tmux send-keys -t "$session" F1
  wait_for "KV-ENDED-0"

  want="$(printf 'PROG KV0520    ERROR   53  LINE  %5d  DATE  12-22-2026  TIME  10:30:00\r' "$line")"
  [ "$(cat "$work/KVDELOG")" = "$want" ] || fail "$term: KVDELOG is not its one fixed line: $(cat -A "$work/KVDELOG")"
  grep -qF "KV0520 error 53 at line $line of src/payroll/pay_period_maintenance.cpp: cannot open $path: No such file or directory" \
    "$work/KVSUITE.LOG" || fail "$term: KVSUITE.LOG lacks the detail: $(cat "$work/KVSUITE.LOG")"
  echo "ok: $term: the error screen and the logs"
  end_session
done

# kv --settings: a store name in code page 437 comes out as UTF-8; a settings file whose
# name holds an escape sequence does not reach the terminal as one.
odd="$work/odd"$'\e'"[2J.conf"
cp "$work/kv.conf" "$odd"
printf 'store = 1, "CAF\\x90 \\x01"\n' >> "$odd"
KV_SETTINGS="$odd" "$work/programs/kv" --settings > "$work/report" || true
grep -qF "store 1: CAFÉ ☺" "$work/report" || fail "kv --settings does not write the store name as UTF-8: $(cat -A "$work/report")"
grep -q $'\e' "$work/report" && fail "kv --settings writes a control byte"
grep -qF 'odd\x1B[2J.conf' "$work/report" || fail "kv --settings does not show the escape as \\x1B"
echo "ok: kv --settings"
echo "PASS"
