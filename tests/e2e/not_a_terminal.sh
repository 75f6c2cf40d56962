#!/usr/bin/env bash
# kv started where no full screen can be shown (standard output redirected, TERM unset or
# dumb, a terminal type that cannot place the cursor) prints one clear line and ends
# with status 1, writing nothing into the redirected output. Under each terminal type.
# Usage: not_a_terminal.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: not_a_terminal.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520
write_settings
command -v tic >/dev/null || { echo "tic is not installed"; exit 1; }

# A terminal type of its own that knows no cursor addressing.
cat > "$work/nocup.ti" <<'TI'
nocup|a terminal without cursor addressing,
	cols#80, lines#25, bel=^G, cr=\r, cud1=\n, ind=\n,
TI
tic -o "$work/terminfo" "$work/nocup.ti"

message="kv needs a terminal of at least 80 x 25"

# Runs the command line in the session's shell and checks that it ends with status 1
# after the one line (on the screen, from the error output).
expect_refusal() {
  local what="$1" line="$2" mark="DONE-$RANDOM"
  tmux send-keys -t "$session" "clear; $line; echo $mark-\$?" Enter
  wait_for "$mark-"
  screen | grep -qF "$mark-1" || fail "$what: kv did not end with status 1"
  [ "$(screen | grep -cF "$message")" = 1 ] || fail "$what: no one line \"$message ...\""
}

for term in "${e2e_terms[@]}"; do
  start_shell
  expect_refusal "$term, output redirected" "programs/kv > out.txt"
  [ -e "$work/out.txt" ] && [ ! -s "$work/out.txt" ] || fail "$term: kv wrote into the redirected output"
  expect_refusal "$term, input redirected" "programs/kv < /dev/null"
  expect_refusal "$term, direct start with output redirected" "programs/kv KV0520 > out.txt"
  [ ! -s "$work/out.txt" ] || fail "$term: the direct start wrote into the redirected output"
  echo "ok: $term: redirected"
  end_session
done

start_shell
expect_refusal "TERM unset" "env -u TERM programs/kv"
expect_refusal "TERM=dumb" "TERM=dumb programs/kv"
expect_refusal "no cursor addressing" "TERMINFO=$work/terminfo TERM=nocup programs/kv"
screen | grep -qF "cannot place the cursor" || fail "the line does not say that the terminal cannot place the cursor"
echo "ok: TERM unset, dumb, without cursor addressing"
echo "PASS"
