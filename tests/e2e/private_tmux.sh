#!/usr/bin/env bash
# The end-to-end scripts keep to a tmux server of their own: one of them run from inside
# someone's tmux session leaves that server's sessions and windows as they were, all the
# way through.
# Usage: private_tmux.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: private_tmux.sh BUILD_DIR}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work="$(mktemp -d)"
user_socket="kv-user-$$-$RANDOM"   # stands for the user's own tmux
user() { command tmux -L "$user_socket" -f /dev/null "$@"; }
cleanup() {
  local socket_file
  socket_file="$(user display-message -p '#{socket_path}' 2>/dev/null || true)"
  user kill-server 2>/dev/null || true
  [ -z "$socket_file" ] || rm -f "$socket_file"
  rm -rf "$work"
}
trap cleanup EXIT
unset TMUX

fail() { echo "FAIL: $*"; exit 1; }
windows() { user list-windows -a -F '#{session_name}:#{window_index}:#{window_name}' 2>/dev/null | sort; }

user new-session -d -s work -x 80 -y 25 "exec sleep 600"
user new-window -t work -n editor "exec sleep 600"
before="$(windows)"
# Inside the user's session, as someone would run it there: TMUX names the user's server.
user new-window -d -t work -n tests \
  "bash '$here/pay_periods.sh' '$build' > '$work/log' 2>&1; echo \$? > '$work/status'; exec sleep 600"
with_tests="$(windows)"

for _ in $(seq 1 1200); do
  [ -s "$work/status" ] && break
  [ "$(windows)" = "$with_tests" ] || fail "the user's tmux changed while the tests ran: $(windows)"
  sleep 0.025
done
[ -s "$work/status" ] || fail "the tests did not end"
[ "$(cat "$work/status")" = 0 ] || fail "the tests inside tmux failed: $(cat "$work/log")"
user kill-window -t work:tests
[ "$(windows)" = "$before" ] || fail "the user's tmux is not as it was: $(windows)"
echo "PASS"
