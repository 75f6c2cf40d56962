#!/usr/bin/env bash
# A report designed from scratch and run, in real binaries in a real terminal (tmux,
# 80 x 25), as an operator does it: the report writer (N) gets a new inventory template
# with two header lines, an alpha cell and a dollar cell with a formula, a print-if
# condition, a sort key and report totals; F1 saves it, KV0810 compiles it and KV0805
# lists it; "Run a report" (P) prints it into the spool folder. Then a comma-separated
# sales item report, designed the same way with a share of the report total, is run from
# P into the data folder. Both outputs must be exactly the golden texts, which were worked
# out from the demo store's files as kvexport shows them (tests/reports/runner/golden).
# Usage: designed_report.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: designed_report.sh BUILD_DIR}" && pwd)"
golden="$(cd "$(dirname "$0")/../reports/runner/golden" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0800 kv0810 kv0805 kvdfinv kvdfpay kvdfsls kvdfhr kvrun
"$build/tools/kvdemo" "$work/data" --date 2026-12-22 --compiled >/dev/null
write_settings

# A golden text with the line ends of a printout or a CSV file.
crlf() { sed 's/$/\r/' "$golden/$1.txt"; }
keys() { tmux send-keys -t "$session" "$@"; }
# Moves the cursor right by $1 columns.
right() { for _ in $(seq "$1"); do keys Right; done; }

# Fills in the print cell dialog that F5 opens for cell $1 with the answers that follow.
print_cell() {
  local letter="$1"; shift
  keys F5
  wait_for "Print Cell Edit [$letter]"
  for answer in "$@"; do keys "$answer"; done
  wait_gone "Print Cell Edit [$letter]"
}

# Saves the template on the screen; the compiler and the library run, the menu comes back.
save_and_compile() {
  keys F1
  wait_for "Save as.... :"
  keys Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
  [ -s "$work/data/$1.PRE" ] || fail "$1 was not compiled"
}

start_suite

# An inventory report: the costly items (cost over 10) by name, ten units' cost each.
keys "n"
wait_for "Use arrow keys to select or enter file name"
keys "COSTLY" Enter
wait_for "Report does not exist - Select file to report from..."
keys Enter
wait_for "Editing report template [COSTLY] for use with Inventory file data."
keys "ITEM                      COST" Enter
keys " ------------------  ---------" Enter
right 1
print_cell A "A" "18" "D01"
right 20
print_cell B "D" "4" "2" "Y" "Y" "D43*10" Enter
screen | sed -n 7p | grep -qF 'Format'$'\xe2\x96\xba'' \----------------\  $#,###.##' ||
  fail "the cells are not on the format line"
keys F8
wait_for "Report Control Information"
# Title, format and path as they are, no group, totals, sorted by D01 (Del takes the
# "E" of "NONE" that D01 leaves), no second key, the condition.
keys "Costly items" Enter Enter Enter Enter Enter "Y" "D01" DC Enter Enter "D43>10" Enter
wait_gone "Report Control Information"
save_and_compile COSTLY

keys "p"
wait_for "Run a report - DEMO GRILL"
wait_for "COSTLY ITEMS                     COSTLY"
keys Enter
wait_for "COSTLY printed: 8 of 68 records"
printouts=("$work"/printouts/*)
[ "${#printouts[@]}" -eq 1 ] || fail "the spool folder holds: ${printouts[*]}"
{ crlf COSTLY; printf '\f'; } | cmp -s - "${printouts[0]}" ||
  fail "the printout is not the costly items report: $(cat -A "${printouts[0]}")"
keys F1
wait_for "Back Office Main Menu - DEMO GRILL"

# A comma-separated sales item report: the items over 15 by price, each one's share of
# the period's dollars of the items printed.
keys "n"
wait_for "Use arrow keys to select or enter file name"
keys "PRICEY" Enter
wait_for "Report does not exist - Select file to report from..."
keys Down Down Enter
wait_for "Editing report template [PRICEY]"
keys "Item,Price,Share" Enter Enter
right 1
print_cell A "A" "18" "D01"
right 21
print_cell B "D" "2" "2" "N" "N" "D04" Enter
right 9
print_cell C "P" "3" "1" "N" "N" "D19/TOT19*100" Enter
keys F8
wait_for "Report Control Information"
keys "Pricey items" Enter "C" Enter Enter Enter Enter "D04" DC Enter Enter "D04>15" Enter
wait_gone "Report Control Information"
save_and_compile PRICEY

keys "p"
wait_for "PRICEY ITEMS                     PRICEY"
keys End Enter
wait_for "PRICEY written to"
crlf PRICEY | cmp -s - "$work/data/PRICEY.CSV" ||
  fail "the CSV file is not the pricey items report: $(cat -A "$work/data/PRICEY.CSV" 2>&1)"
screen | grep -qF "PRICEY.CSV: 4 of 45 records" || fail "the run's message is not on the screen"
keys F1
wait_for "Back Office Main Menu - DEMO GRILL"
keys F1
wait_for "KV-ENDED-0"
echo "PASS: designed report"
