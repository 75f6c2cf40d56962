#!/usr/bin/env bash
# Drives the sub-recipe program from the main menu in a real terminal (tmux, 80 x 25) on
# the demo store: the first sub-recipe with a sub-recipe inside it, a portion changed on
# the screen reaches the sub-recipe file when the update ends, the recipe screen costs
# the sub-recipe at its new cost at once, and the listing and quick reference print.
# Usage: sub_recipes.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: sub_recipes.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0602 kv0603
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 >/dev/null
write_settings

# The two bytes of a sub-recipe record at an offset, in hex.
sub_recipe_bytes() { record_bytes KVDSRECP.1 128 "$1" "$2" 2; }
# The text of a screen row (1-25).
row() { screen | sed -n "${1}p"; }

start_suite

# Sub-recipe 1 with its lines, the one inside it and its cost.
tmux send-keys -t "$session" "d"
wait_for "Sub-Recipe Maintenance    Store - DEMO GRILL"
wait_for "BURGER BUILD"
screen | grep -qF "HAMBURGER BUN" || fail "line 1 of sub-recipe 1"
screen | grep -qF -- "-11   CONDIMENTS     [SUB]" || fail "the sub-recipe inside sub-recipe 1"

# Line 1 becomes two buns: its cost doubles on the screen, the file waits for the end.
tmux send-keys -t "$session" "u"
sleep 0.2
tmux send-keys -t "$session" Enter
sleep 0.2
tmux send-keys -t "$session" Enter
sleep 0.2
tmux send-keys -t "$session" "2" Enter
wait_for "HAMBURGER BUN     EA      2.000"
[ "$(sub_recipe_bytes 1 40)" = "e803" ] || fail "the portion was written before the update ended"
tmux send-keys -t "$session" F1
wait_for "[A]dd   [S]earch  [N]ext  [P]revious  [U]pdate    [F1] Exit"
[ "$(sub_recipe_bytes 1 40)" = "d007" ] || fail "line 1 of sub-recipe 1 does not hold 2.000"

# The recipe screen costs the sub-recipe line of recipe 1 at once, at the cost the
# sub-recipe screen showed.
sub_cost="$(row 10 | grep -o '[0-9]*\.[0-9][0-9] ' | tail -1 | tr -d ' ')"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
tmux send-keys -t "$session" "a"
wait_for "CLASSIC BURGER"
line_cost="$(screen | grep -F "BURGER BU(SUB-RECIPE)" | sed 's/.*(SUB-RECIPE) *1\.000 *\([0-9.]*\).*/\1/')"
[ "$line_cost" != "0.609" ] || fail "the sub-recipe line still costs what it did"
[ "$(printf '%.2f' "$line_cost")" = "$sub_cost" ] || fail "the sub-recipe line costs $line_cost, the sub-recipe $sub_cost"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"

# The listing and the quick reference from the menu.
tmux send-keys -t "$session" "e"
wait_printed "***  SUB-RECIPE REPORT ***"
wait_printed "CONDIMENTS   [SUB]   1.000 **    0.000"
tmux send-keys -t "$session" "f"
wait_printed "***  SUB-RECIPE QUICK REFERENCE REPORT ***"
wait_printed "          1       BURGER BUILD"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: sub_recipes"
