# Steps through the suite's screens that several end-to-end scripts take, on the demo
# store with today pinned to 22 December 2026. Source it after suite_session.bash; each
# step acts on the script's current `session`.

# From the posting screen's date prompt: the date shown, the check marks and the
# hand-over through the job program, up to the engine's prompt.
hand_over_shown_posting_date() {
  tmux send-keys -t "$session" Enter Enter Enter
  wait_for "posting session."
  tmux send-keys -t "$session" Enter
  wait_for "[P]ost Sales items."
}

# From the pay period program's menu: the table filled weekly from Friday 2 January
# 2026, on the screen and not yet saved.
fill_pay_periods_weekly() {
  wait_for "Fill Table with Dates"
  tmux send-keys -t "$session" Down Enter
  wait_for "Bi-Weekly Pay Periods"
  tmux send-keys -t "$session" Enter
  sleep 0.2
  tmux send-keys -t "$session" "010226"
  wait_for "52: 12/25/26  FRI"
}

# M on the main menu while another terminal changes the store: the message names the
# program holding it ($1), and Enter leads back to the menu.
pay_periods_refused_while_held_by() {
  tmux send-keys -t "$session" "m"
  wait_for "This store is being changed on another terminal:"
  wait_for " in $1 since 2026-12-22 10:30."
  wait_for "Nothing has been changed here."
  tmux send-keys -t "$session" Enter
  wait_for "Back Office Main Menu - DEMO GRILL"
}
