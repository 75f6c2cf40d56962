#!/usr/bin/env bash
# Drives the batch recipe program from the main menu in a real terminal (tmux, 80 x 25)
# on the demo store: the chili batch's yield doubled on its header reaches the batch file,
# its ingredient editor writes the halved cost into the batch item, and the recipe screen
# then costs a chili bowl's chili at half what it did; the report and the review screen
# work from the menu too.
# Usage: batch_recipes.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: batch_recipes.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0601 kv0603
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 >/dev/null
write_settings

# Four bytes of a batch record at an offset, in hex.
batch_bytes() { record_bytes KVDBRECP.1 120 "$1" "$2" 4; }
# The recipe screen's cost of the chili on the chili bowl's line.
chili_bowl_cost() {
  tmux send-keys -t "$session" "a"
  wait_for "CLASSIC BURGER"
  for _ in $(seq 1 40); do
    screen | grep -qF "CHILI BOWL" && break
    tmux send-keys -t "$session" "n"
    sleep 0.1
  done
  wait_for "CHILI BOWL"
  screen | grep -F "CHILI (BAT)" | head -1 | sed 's/.*CHILI (BAT) *OZ *12\.000 *\([0-9.]*\).*/\1/'
  tmux send-keys -t "$session" F1
  wait_for "Back Office Main Menu - DEMO GRILL"
}

start_suite
before="$(chili_bowl_cost)"
[ -n "$before" ] || fail "the chili bowl shows no chili cost"

# The chili batch: a yield of 10 instead of 5, then its ingredient editor.
tmux send-keys -t "$session" "g"
wait_for "Batch recipe maintenance -DEMO GRILL"
wait_for "BEEF STOCK (BAT)"
tmux send-keys -t "$session" "n"
wait_for "[BATCH ITEM NUMBER   2]"
wait_for "CHILI (BAT)"
tmux send-keys -t "$session" "u"
sleep 0.2
tmux send-keys -t "$session" Enter
sleep 0.2
tmux send-keys -t "$session" "10" Enter
wait_for " 10.00 GL"
[ "$(batch_bytes 2 82)" = "00002084" ] || fail "the yield of batch 2 is not 10 in the file"
tmux send-keys -t "$session" "r"
wait_for "Update Ingredients and portions for CHILI (BAT)"
wait_for "or [F1] to exit :"
screen | grep -qF "GROUND BEEF 80/20" || fail "the chili's first ingredient"
tmux send-keys -t "$session" F1
wait_for "[BATCH ITEM NUMBER   2]"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"

after="$(chili_bowl_cost)"
echo "$before $after" | awk '{ d = $2 - $1 / 2; if (d < -0.002 || d > 0.002) exit 1 }' ||
  fail "the chili bowl's chili costs $after, was $before"

# The report from the menu, and the review screen without Add.
tmux send-keys -t "$session" "h"
wait_printed "****  BATCH RECIPE REPORT  ****"
wait_printed "BATCH YIELD :  10.00 GL"
tmux send-keys -t "$session" "i"
wait_for "[S]earch      [N]ext     [P]revious     [U]pdate      [F1] Exit"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: batch_recipes"
