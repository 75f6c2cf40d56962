#!/usr/bin/env bash
# A first start without store data: kv --settings reports a data folder that does not
# exist or holds no store files (status 1), the main menu says so once on its bottom row
# with the fix, and with the demo store written there everything is fine. Under each
# terminal type.
# Usage: first_start.sh BUILD_DIR   (exit status 0 = pass)
set -euo pipefail
build="$(cd "${1:?usage: first_start.sh BUILD_DIR}" && pwd)"
. "$(dirname "$0")/lib/suite_session.bash"
link_programs kv kv0000 kv0vp kv0501 kv0int kv0520
write_settings
rmdir "$work/data"

# Runs kv --settings in the session's shell; checks its status and that it lists `want`.
settings_say() {
  local status="$1" want="$2" mark="SETTINGS-$RANDOM" extra="${3:-}"
  tmux send-keys -t "$session" "clear; $extra programs/kv --settings; echo $mark-\$?" Enter
  wait_for "$mark-"
  screen | grep -qF "$mark-$status" || fail "$term: kv --settings did not end with status $status"
  [ -z "$want" ] || screen | grep -qF -- "$want" || fail "$term: kv --settings does not say: $want"
}

bottom_row() { screen | sed -n 24p; }

for term in "${e2e_terms[@]}"; do
  rm -rf "$work/data" "$work/.local"
  start_shell
  # No settings file at all: the built-in data folder in the home folder is not there.
  settings_say 1 "the data folder $work/.local/share/kv/data/ does not exist" "env -u KV_SETTINGS"
  settings_say 1 "the data folder $work/data/ does not exist"
  screen | grep -qF "kvdemo $work/data/" || fail "$term: kv --settings does not name the fix"
  mkdir "$work/data"
  settings_say 1 "the data folder $work/data/ holds no files of store 1"

  tmux send-keys -t "$session" "clear; programs/kv; echo KV-ENDED-\$?" Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
  bottom_row | grep -qF "Data folder ~/data/ has no store 1 files (kvdemo FOLDER, or set data-folder)" ||
    fail "$term: the menu's bottom row does not say that there is no data"
  tmux send-keys -t "$session" Down
  wait_for "Print the complete recipe listing"
  [ -z "$(bottom_row | tr -d ' ')" ] || fail "$term: the message stays after a key"
  # Once: back from another program, the menu does not say it again.
  tmux send-keys -t "$session" "v"
  wait_for "Program version"
  tmux send-keys -t "$session" Enter
  wait_gone "Program version"
  wait_for "[Enter] Start"
  sleep 0.2
  [ -z "$(bottom_row | tr -d ' ')" ] || fail "$term: the menu says it again after a function"
  tmux send-keys -t "$session" F1
  wait_for "KV-ENDED-0"

  "$build/tools/kvdemo" "$work/data" >/dev/null
  settings_say 0 ""
  screen | grep -qF "the data folder" && fail "$term: kv --settings still reports the data folder"
  echo "ok: $term: first start"
  end_session
done
echo "PASS"
