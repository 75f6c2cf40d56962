#!/usr/bin/env bash
# Drives the sales posting chain from the main menu in a real terminal (tmux, 80 x 25) on
# the demo store: L shows the posting screen, the current business day is chosen and
# confirmed, the job program starts the engine, G goes back to the posting screen and
# the date is chosen again, P posts, the follow-up program leads back
# to the menu. The store's files then hold the posted sums, the usage and the three
# financial totals, and the adjustment report is in the spool folder.
# Usage: sales_posting.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: sales_posting.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
. "$(dirname "$0")/lib/suite_steps.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0610 kv0620
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 >/dev/null
write_settings
export_csv() { "$build/tools/kvexport" "$work/data/$1"; }
items_before="$(export_csv KVDITEM.1)"
start_suite

# The posting screen: the demo store posts daily, its current day is 21 December.
tmux send-keys -t "$session" "l"
wait_for "Sales Item posting for store - 1"
wait_for "Enter posting date desired  12/21/26"
screen | grep -qF "│Post Date │  not    │12-21-26 │" || fail "the CurDay column does not show the current day"

# The default date, then the check marks, then the hand-over.
tmux send-keys -t "$session" Enter Enter Enter
wait_for "posting session."
tmux send-keys -t "$session" Enter
wait_for "Sales Item posting - Store 1"
wait_for "[P]ost Sales items."

# Go back: the job program leads back to the posting screen; nothing is posted.
tmux send-keys -t "$session" "g"
wait_for "Sales Item posting for store - 1"
wait_for "Enter posting date desired  12/21/26"
[ "$(export_csv KVDITEM.1)" = "$items_before" ] || fail "going back changed the item file"
hand_over_shown_posting_date
tmux send-keys -t "$session" "p"
wait_for "Back Office Main Menu - DEMO GRILL"

# The totals: three records, each with an amount.
totals="$(export_csv KVDPOS.1)"
for name in "*Waste Dollars" "*Promo Dollars" "*Theo food cost"; do
  echo "$totals" | grep -qF "$name" || fail "no total $name in KVDPOS: $totals"
done
[ "$(stat -c %s "$work/data/KVDPOS.1")" = 96 ] || fail "KVDPOS does not hold three records"

# Item 1 (20 burgers pending, 179.80 dollars) went into the day, week and period groups
# and its pending figures are cleared (CSV column n + 1 is field n).
field() { echo "$1" | awk -F, -v r="$2" -v f="$3" '$1 == r { print $(f + 1) }'; }
items_after="$(export_csv KVDITEM.1)"
[ "$(field "$items_before" 1 34)" = 20 ] || fail "the demo store's item 1 has not 20 pending"
[ "$(field "$items_after" 1 6)" = 20 ] || fail "item 1's current day sold: $(field "$items_after" 1 6)"
[ "$(field "$items_after" 1 9)" = 179.8 ] || fail "item 1's current day dollars sold"
[ "$(field "$items_after" 1 11)" = "$(( $(field "$items_before" 1 11) + 20 ))" ] || fail "item 1's current week sold"
[ "$(field "$items_after" 1 16)" = "$(( $(field "$items_before" 1 16) + 20 ))" ] || fail "item 1's current period sold"
[ "$(field "$items_after" 1 21)" = "$(field "$items_before" 1 21)" ] || fail "item 1's previous week changed"
[ "$(field "$items_after" 1 34)" = 0 ] || fail "item 1's pending sold was not cleared"
# Ground beef (inventory 1) has its theoretical usage for the day.
inventory="$(export_csv KVDINVT.1)"
awk -v u="$(field "$inventory" 1 37)" 'BEGIN { exit !(u > 0) }' || fail "no current day usage of ground beef"
echo "$totals" | awk -F, 'NR > 1 && $4 <= 0 { bad = 1 } END { exit bad }' || fail "a total without an amount: $totals"
"$build/tools/kvexport" check "$work/data" 1 >/dev/null || fail "the store does not check after posting"
printouts="$(ls "$work/printouts" 2>/dev/null | wc -l)"
[ "$printouts" -ge 1 ] || fail "no adjustment report in the spool folder"
grep -rqF "Sales Item adjustment report     Store 1" "$work/printouts" || fail "the report has no title"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: sales posting"
