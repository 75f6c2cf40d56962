# What the end-to-end scripts that drive the suite through its launcher share: a work
# folder with a program folder of links into the build, the settings file, one tmux
# session (80 x 25) with a clean shell in the work folder, and the screen helpers.
# Source it with `build` set to the build folder; the work folder goes when the script
# ends.
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work="$(mktemp -d)"
session="kv-e2e-$$-$RANDOM"
# Every tmux command goes to a server of the script's own (its own socket, no user
# configuration), so that a run from inside someone's tmux never touches their sessions.
tmux_socket="kv-e2e-$$-$RANDOM"
unset TMUX
tmux() { command tmux -L "$tmux_socket" -f /dev/null "$@"; }
cleanup() {
  local socket_file
  socket_file="$(tmux display-message -p '#{socket_path}' 2>/dev/null || true)"
  tmux kill-server 2>/dev/null || true
  [ -z "$socket_file" ] || rm -f "$socket_file"  # the server leaves its socket behind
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

# The terminal type the suite is run under: $KV_E2E_TERM, xterm-256color when not set.
# Scripts that check terminal behaviour run once per type of $e2e_terms ($KV_E2E_TERMS,
# blank-separated, to try others such as tmux-256color, vt220 or vt100).
term="${KV_E2E_TERM:-xterm-256color}"
read -ra e2e_terms <<< "${KV_E2E_TERMS:-xterm-256color screen-256color linux}"

# Starts the session: a shell with a bare environment in the work folder, whose prompt
# has shown, so that typed keys reach it.
start_shell() {
  # A session that outlives the others keeps the server up between end_session and the
  # next start (a server that exits with its last session may refuse the next one).
  tmux has-session -t keeper 2>/dev/null || tmux new-session -d -s keeper -x 80 -y 25 "exec sleep 100000"
  tmux new-session -d -s "$session" -x 80 -y 25 \
    "env -i PATH=/usr/bin:/bin HOME=$work TERM=$term KV_SETTINGS=$work/kv.conf XDG_RUNTIME_DIR=$work/runtime bash --norc --noprofile"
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

# Ends the session (and whatever runs in it), so that the next start_shell makes a new
# one, for instance under another terminal type.
end_session() { tmux kill-session -t "$session" 2>/dev/null || true; }

# The process id of the program running in the session's shell: the last of the line of
# children that starts at the shell.
suite_pid() {
  local pid child
  pid="$(tmux display-message -p -t "$session" '#{pane_pid}')"
  while child="$(pgrep -P "$pid" | head -1)" && [ -n "$child" ]; do pid="$child"; done
  echo "$pid"
}

# A pane flag of the session ("alternate_on", "cursor_flag", ...).
pane_flag() { tmux display-message -p -t "$session" "#{$1}"; }

# The session folders of the suite in the work folder's runtime folder.
session_folders() { find "$work/runtime" -mindepth 1 -maxdepth 1 -name 'kv-*' -printf '%f\n' | sort; }

# Waits until the file exists and is not empty (up to 10 s).
wait_file() {
  for _ in $(seq 1 200); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  fail "no file $1"
}

# COUNT bytes of record N of the data file FILE (records of LENGTH bytes) from OFFSET in
# the record, in hex: record_bytes FILE LENGTH N OFFSET COUNT.
record_bytes() { od -An -tx1 -j "$(( ($3 - 1) * $2 + $4 ))" -N "$5" "$work/data/$1" | tr -d ' \n'; }
