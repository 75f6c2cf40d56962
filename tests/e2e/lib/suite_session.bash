# What the end-to-end scripts that drive the suite through its launcher share: a work
# folder with a program folder of links into the build, the settings file, one tmux
# session (80 x 25) with a clean shell in the work folder, and the screen helpers.
# Source it with `build` set to the build folder; the work folder goes when the script
# ends.
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work="$(mktemp -d)"
session="kv-e2e-$$-$RANDOM"
# Every tmux command of a script talks to a server of its own, on a socket in the work
# folder, so that no other tmux session on the machine is touched.
tmux() { command tmux -S "$work/tmux.socket" "$@"; }
cleanup() {
  tmux kill-server 2>/dev/null || true
  rm -rf "$work" 2>/dev/null || { sleep 0.3; rm -rf "$work" 2>/dev/null || true; }
}
trap cleanup EXIT

mkdir -p "$work/programs" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"

# Links the named programs of the build into the program folder.
link_programs() {
  for p in "$@"; do ln -s "$build/programs/$p" "$work/programs/$p"; done
}

# The settings: data and programs in the work folder, today pinned, no sound; the
# printer line is $1 (a spool folder when not given).
write_settings() {
  cat > "$work/kv.conf" <<CONF
data-folder = data
program-folder = programs
printer = ${1:-folder printouts}
today = 2026-12-22 10:30
sound = off
CONF
}

fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  tmux capture-pane -p -t "$session" -e -N 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' || true
  exit 1
}

screen() { tmux capture-pane -p -t "$session" -e -N | sed 's/\x1b\[[0-9;]*m//g'; }

# Waits (up to 30 s) until the screen shows the text.
wait_for() {
  for _ in $(seq 1 600); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "the screen never showed: $1"
}

# Waits (up to 30 s) until the screen no longer shows the text.
wait_gone() {
  for _ in $(seq 1 600); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.05
  done
  fail "the screen still shows: $1"
}

# Waits (up to 30 s) until a printout in the spool folder holds the text.
wait_printed() {
  for _ in $(seq 1 600); do
    grep -qF -- "$1" "$work"/printouts/* 2>/dev/null && return 0
    sleep 0.05
  done
  fail "no printout holds: $1"
}

# Starts the session: a shell with a bare environment in the work folder, whose prompt
# has shown, so that typed keys reach it.
start_shell() {
  tmux new-session -d -s "$session" -x 80 -y 25 \
    "env -i PATH=/usr/bin:/bin HOME=$work TERM=xterm-256color KV_SETTINGS=$work/kv.conf XDG_RUNTIME_DIR=$work/runtime bash --norc --noprofile"
  tmux send-keys -t "$session" "cd $work && PS1='READY\$ '" Enter
  wait_for 'READY$'
}

# Starts the session's shell, then the suite from it: the main menu is on the screen when
# this returns, and "KV-ENDED-<status>" shows once the suite has ended.
start_suite() {
  start_shell
  tmux send-keys -t "$session" "clear; programs/kv; echo KV-ENDED-\$?" Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
}
