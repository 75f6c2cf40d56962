#!/usr/bin/env bash
# Drives the sales item program from the main menu in a real terminal (tmux, 80 x 25) on
# the demo store: J shows the items and saves an edited price into the item file, K resets
# every item's sales figures and leaves names, prices and costs as they were; the export
# tool shows both changes. The terminal runs on a tmux server of its own.
# Usage: sales_items.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: sales_items.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
socket="kv-items-$$"
tmux() { command tmux -L "$socket" "$@"; }
# The private server goes with the script, and so does its socket.
trap 'cleanup; command tmux -L "$socket" kill-server 2>/dev/null || true; rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"' EXIT
link_programs kv kv0000 kv0vp kv0501 kv0int kv0600
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 >/dev/null
write_settings

# Column n of item r's line in the export (column 1 is the record number, n + 1 field n).
exported() { "$build/tools/kvexport" "$work/data/KVDITEM.1" | sed -n "$(( $1 + 1 ))p" | cut -d, -f"$2"; }

start_suite

# J: item 1, then item 2 with a new price.
tmux send-keys -t "$session" "j"
wait_for "Sales Item Maintenance -DEMO GRILL"
wait_for "[ ITEM NUMBER    1]"
screen | grep -qF "Sales item name........ CLASSIC BURGER" || fail "the name of item 1"
screen | grep -qF "Price..................      8.99" || fail "the price of item 1"
screen | grep -qF "[A]dd   [D]elete   [S]earch    [N]ext    [P]revious   [U]pdate    [F1] Exit" || fail "the command line"
tmux send-keys -t "$session" "n"
wait_for "[ ITEM NUMBER    2]"
wait_for "Sales item name........ CHEESEBURGER"
tmux send-keys -t "$session" "u"
sleep 0.2
tmux send-keys -t "$session" Enter
sleep 0.2
tmux send-keys -t "$session" Enter
sleep 0.2
tmux send-keys -t "$session" "9.75" Enter
sleep 0.2
tmux send-keys -t "$session" F1
wait_for "Price..................      9.75"
wait_for "[A]dd   [D]elete"
[ "$(exported 2 5)" = "9.75" ] || fail "the export does not show the new price of item 2"
[ "$(exported 2 2)" = "CHEESEBURGER" ] || fail "the name of item 2 changed"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"

# K: the warning, the menu, the reset.
[ "$(exported 1 17)" != "0" ] || fail "the demo store has no period figures to reset"
tmux send-keys -t "$session" "k"
wait_for "Reset sales items for store #1"
wait_for "cannot be recovered."
wait_for "Reset sales items"
tmux send-keys -t "$session" Down
sleep 0.2
tmux send-keys -t "$session" Enter
wait_for "Back Office Main Menu - DEMO GRILL"
items=$("$build/tools/kvexport" "$work/data/KVDITEM.1" | tail -n +2 | wc -l)
for r in $(seq 1 "$items"); do
  line="$("$build/tools/kvexport" "$work/data/KVDITEM.1" | sed -n "$(( r + 1 ))p")"
  figures="$(echo "$line" | cut -d, -f7-31,35-46 | tr -d '0,.')"
  [ -z "$figures" ] || fail "item $r kept figures after the reset: $line"
done
[ "$(exported 2 5)" = "9.75" ] || fail "the reset changed the price of item 2"
[ "$(exported 1 2)" = "CLASSIC BURGER" ] || fail "the reset changed the name of item 1"
[ "$(exported 1 32)" != "0" ] || fail "the reset cleared the current cost of item 1"

tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"

# Started directly, function 1 ends the suite when it is left.
tmux send-keys -t "$session" "clear; programs/kv KV0600 1; echo DIRECT-ENDED-\$?" Enter
wait_for "[ ITEM NUMBER    1]"
tmux send-keys -t "$session" F1
wait_for "DIRECT-ENDED-0"
echo "PASS: sales items"
