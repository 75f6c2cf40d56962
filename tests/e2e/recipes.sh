#!/usr/bin/env bash
# Drives the recipe program from the main menu in a real terminal (tmux, 80 x 25) on the
# demo store: the first recipes page with their costs, a line edited on the screen costs
# at once and reaches the recipe file when the update ends, and the quick reference
# printed from the menu carries the new cost.
# Usage: recipes.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: recipes.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0603
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 >/dev/null
write_settings

# The two bytes of a recipe record at an offset, in hex.
recipe_bytes() { record_bytes KVDRECP.1 100 "$1" "$2" 2; }

start_suite

# Recipe 1 with its lines, its cost and its menu item.
tmux send-keys -t "$session" "a"
wait_for "Recipe Maintenance    Store - DEMO GRILL"
wait_for "CLASSIC BURGER"
screen | grep -qF "GROUND BEEF 80/20  OZ   5.333  1.422   56.8%" || fail "line 1 of recipe 1"
screen | grep -qF "BURGER BU(SUB-RECIPE)   1.000  0.609" || fail "the sub-recipe line of recipe 1"
screen | grep -qF "2.50" || fail "the cost of recipe 1"
screen | grep -qF "27.85" || fail "the cost percentage of recipe 1"

# Two pages on, then line 1 becomes 4 ounces of chicken.
tmux send-keys -t "$session" "n"
sleep 0.2
tmux send-keys -t "$session" "n"
wait_for "BACON CHEESEBURGER"
screen | grep -qF "3.48" || fail "the cost of recipe 3"
before="$(recipe_bytes 3 0)"
tmux send-keys -t "$session" "u"
wait_for "Press [F1] to end update"
tmux send-keys -t "$session" Enter
sleep 0.2
tmux send-keys -t "$session" "2" Enter
wait_for "CHICKEN BREAST     OZ"
tmux send-keys -t "$session" "4" Enter
wait_for "2.88"
[ "$(recipe_bytes 3 0)" = "$before" ] || fail "the line was written before the update ended"
tmux send-keys -t "$session" F1
wait_for "[A]dd  [S]earch  [N]ext  [P]revious  [U]pdate  [I]nquiry  [F1] Exit"
[ "$(recipe_bytes 3 0)" = "0200" ] || fail "line 1 of recipe 3 does not name item 2"
[ "$(recipe_bytes 3 40)" = "a00f" ] || fail "line 1 of recipe 3 does not hold 4.000"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"

# The quick reference from the menu prints the new cost.
tmux send-keys -t "$session" "c"
wait_for "Back Office Main Menu - DEMO GRILL"
printed=""
for _ in $(seq 1 600); do
  if grep -qF "BACON CHEESEBURGER         2.88" "$work"/printouts/* 2>/dev/null; then printed=yes; break; fi
  sleep 0.05
done
[ -n "$printed" ] || fail "the quick reference lacks the new cost"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: recipes"
