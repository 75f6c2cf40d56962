#!/usr/bin/env bash
# The small things, under each terminal type: the recipe program's first screen has no
# cell outside the normal and highlight colours (nothing left black on the blue of the
# demo colours); the pay period menus show no cursor; a stored " 1/ 1/92" is a valid
# date with its weekday; kv --help and the hint for a program started by hand fit in 80
# columns.
# Usage: small_things.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: small_things.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520 kv0603
write_settings
"$build/tools/kvdemo" "$work/data" >/dev/null

# Background colours other than the demo's normal (blue, 44) and highlight (grey, 47).
foreign_backgrounds() {
  tmux capture-pane -p -t "$session" -e -N | grep -oE $'\e\\[[0-9;]*m' | grep -E '(\[|;)(4[0-35-689]|10[0-7]|0)?m|48;5' || true
}

# True when the terminal type can hide the cursor (vt100 cannot).
hides_cursor() { tput -T "$term" civis >/dev/null 2>&1; }

for term in "${e2e_terms[@]}"; do
  start_suite
  tmux send-keys -t "$session" "a"
  wait_for "Recipe Maintenance"
  wait_for "[F1] Exit"
  [ "$(tput -T "$term" colors)" -lt 8 ] || [ -z "$(foreign_backgrounds)" ] || fail "$term: the recipe screen has cells in other colours: $(foreign_backgrounds | sort -u | cat -v)"
  tmux send-keys -t "$session" F1
  wait_for "Back Office Main Menu - DEMO GRILL"

  printf ' 1/ 1/92' | dd of="$work/data/kvdpaydt.1" bs=8 count=1 conv=notrunc status=none
  tmux send-keys -t "$session" "m"
  wait_for "Edit Dates"
  screen | sed -n 4p | grep -qF " 1/ 1/92  WED" || fail "$term: \" 1/ 1/92\" is not read as the date 01/01/92"
  ! hides_cursor || [ "$(pane_flag cursor_flag)" = 0 ] || fail "$term: the pay period menu shows a cursor"
  tmux send-keys -t "$session" Down Enter
  wait_for "Bi-Weekly Pay Periods"
  ! hides_cursor || [ "$(pane_flag cursor_flag)" = 0 ] || fail "$term: the fill menu shows a cursor"
  tmux send-keys -t "$session" F1
  wait_gone "Bi-Weekly Pay Periods"
  tmux send-keys -t "$session" F1
  wait_for "Back Office Main Menu - DEMO GRILL"
  tmux send-keys -t "$session" F1
  wait_for "KV-ENDED-0"

  tmux send-keys -t "$session" "clear; programs/kv0603; echo BYHAND-\$?" Enter
  wait_for "BYHAND-1"
  screen | grep -B1 "^BYHAND-1" | head -1 | grep -qF "(kv --help)" || fail "$term: the hint takes more than one row"
  echo "ok: $term: colours, cursor, dates, hint"
  end_session
done

long="$("$work/programs/kv" --help | awk 'length($0) > 80')"
[ -z "$long" ] || fail "kv --help has lines wider than 80 columns: $long"
echo "PASS"
