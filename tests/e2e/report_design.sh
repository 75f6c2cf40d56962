#!/usr/bin/env bash
# Drives the report design chain in real binaries in a real terminal (tmux, 80 x 25): the
# main menu's "Report writer" starts KV0800, a template made from scratch is saved with
# F1, compiles in KV0810 and is listed by KV0805 before the menu comes back; a template
# with a wrong formula goes to the compiler's error listing and, after the printout, back
# to the editor with the template on the screen; Ctrl P prints the template listing.
# Usage: report_design.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: report_design.sh BUILD_DIR}" && pwd)"
# A tmux server of this script's own, so that no other terminal session is touched.
tmux_socket="kv-e2e-report-design-$$"
tmux() { command tmux -L "$tmux_socket" "$@"; }
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0800 kv0810 kv0805 kvdfinv kvdfpay kvdfsls kvdfhr
write_settings
start_suite

# A new template from scratch: a header, a numeric print cell with a formula.
tmux send-keys -t "$session" "n"
wait_for "Use arrow keys to select or enter file name"
tmux send-keys -t "$session" "STOCK" Enter
wait_for "Report does not exist - Select file to report from..."
tmux send-keys -t "$session" Enter
wait_for "Editing report template [STOCK] for use with Inventory file data."
tmux send-keys -t "$session" "ITEM COST"
tmux send-keys -t "$session" Home Down Down Right Right F5
wait_for "Print Cell Edit [A]"
tmux send-keys -t "$session" "D" "3" "2" "Y" "Y" "D12"
tmux send-keys -t "$session" Enter
wait_gone "Print Cell Edit [A]"
screen | sed -n 7p | grep -qF 'Format'$'\xe2\x96\xba''  $###.##' || fail "the cell's picture is not on the format line"

# Ctrl P: the listing goes to the printer.
tmux send-keys -t "$session" C-p
for _ in $(seq 1 100); do grep -rqs "Print cells section..." "$work/printouts" && break; sleep 0.1; done
grep -rqs "A=D12  ....On total lines..." "$work/printouts" || fail "no template listing was printed"

# F1 saves, the compiler compiles, the library lists the report, the menu comes back.
tmux send-keys -t "$session" F1
wait_for "Save as.... :"
tmux send-keys -t "$session" Enter
wait_for "Back Office Main Menu - DEMO GRILL"
[ -s "$work/data/STOCK.RPT" ] || fail "no template file"
[ -s "$work/data/STOCK.PRE" ] || fail "the template was not compiled"
grep -qF "STOCK" "$work/data/rptdir" || fail "the report directory does not list the template"
head -c 3 "$work/data/STOCK.RPT" | grep -q '^A1 ' || fail "the template's A record is not first"

# A wrong formula: the compiler's error listing, then back to the editor.
tmux send-keys -t "$session" "n"
wait_for "Use arrow keys to select or enter file name"
tmux send-keys -t "$session" "BROKEN" Enter
wait_for "Report does not exist - Select file to report from..."
tmux send-keys -t "$session" Enter
wait_for "Editing report template [BROKEN]"
tmux send-keys -t "$session" Down Down Right Right F5
wait_for "Print Cell Edit [A]"
tmux send-keys -t "$session" "N" "4" "0" "N" "N" "(D12" Enter
wait_gone "Print Cell Edit [A]"
tmux send-keys -t "$session" F1
wait_for "Save as.... :"
tmux send-keys -t "$session" Enter
wait_for "error(s) found in  template [BROKEN]"
tmux send-keys -t "$session" "P"
wait_for "Exit to main menu"
screen | grep -qF "Edit report" || fail "the compiler did not send the template back to its menu"
tmux send-keys -t "$session" Enter
wait_for "Editing report template [BROKEN] for use with Inventory file data."
screen | sed -n 7p | grep -qF '  ####' || fail "the template's print cell is not on the format line"
grep -rqs "Template BROKEN" "$work/printouts" || fail "no error listing was printed"
[ ! -e "$work/data/BROKEN.PRE" ] || fail "a template with errors was compiled"

# Esc at the save abandons the changes and starts the editor afresh; F1 leaves.
tmux send-keys -t "$session" "CHANGED" F1
wait_for "Save as.... :"
tmux send-keys -t "$session" Escape
wait_for "Use arrow keys to select or enter file name"
grep -q "CHANGED" "$work/data/BROKEN.RPT" && fail "an abandoned change was saved"
tmux send-keys -t "$session" F1
wait_for "Back Office Main Menu - DEMO GRILL"
tmux send-keys -t "$session" F1
wait_for "KV-ENDED-0"
echo "PASS: report design"
