#!/usr/bin/env bash
# Drives kvtermcheck in a real terminal (tmux at 80 x 25): the code page 437 glyphs and
# colours on screen, key decoding, a prompt Esc, the too-small request and the redraw
# after a resize, a hand-over to the next program without a clear, and the terminal given
# back on a normal end and on signals.
# Usage: bash terminal_check.sh BUILD_DIR   (exit status 0 when every check passes)
set -uo pipefail

build="${1:?usage: terminal_check.sh BUILD_DIR}"
prog="$build/programs/kvtermcheck"
[ -x "$prog" ] || { echo "no $prog" >&2; exit 1; }

export LC_ALL=C.UTF-8
work="$(mktemp -d)"
socket="$work/tmux.socket"  # a server of its own, gone with the work folder
tm() { tmux -S "$socket" -f /dev/null -u "$@"; }
cleanup() { tm kill-server 2>/dev/null; rm -rf "$work" 2>/dev/null || { sleep 0.3; rm -rf "$work" 2>/dev/null || true; }; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Starts the program in a fresh session whose output is logged to $work/$1.log. The
# program starts only once the log is attached, so no byte is missed. The shell around it
# records the terminal modes before and after it and its exit status, then stays, so
# that the pane's modes can be read after the program has ended.
start() {
    local name="$1" args="${2:-}"
    rm -f "$work/go" "$work/$name".*
    tm new-session -d -s "$name" -x 80 -y 25 \
        "until [ -e '$work/go' ]; do sleep 0.01; done; stty -g > '$work/$name.before';
         '$prog' $args; echo \$? > '$work/$name.status'; stty -g > '$work/$name.after'; exec sleep 600"
    tm pipe-pane -t "$name" -o "cat >> '$work/$name.log'"
    touch "$work/go"
}

row() { tm capture-pane -t "$1" -p -N | sed -n "$2p"; }
pane() { tm display-message -t "$1" -p "$2"; }

# Waits (up to $4 seconds, default 5) until row $2 of session $1 contains $3.
wait_row() {
    local deadline=$((SECONDS + ${4:-5}))
    while [ $SECONDS -le $deadline ]; do
        row "$1" "$2" | grep -qF -- "$3" && return 0
        sleep 0.02
    done
    return 1
}

# Waits (up to 2 seconds) until pane flag $2 of session $1 reads $3.
wait_flag() {
    local deadline=$((SECONDS + 2))
    while [ $SECONDS -le $deadline ]; do
        [ "$(pane "$1" "#{$2}")" = "$3" ] && return 0
        sleep 0.02
    done
    return 1
}

# Waits until the program of session $1 has ended and the shell has read the modes.
wait_end() {
    local deadline=$((SECONDS + 5))
    while [ $SECONDS -le $deadline ]; do
        [ -s "$work/$1.after" ] && return 0
        sleep 0.02
    done
    return 1
}

# Checks that the terminal of session $1 is as the shell had it: modes, normal screen,
# cursor shown, keypad mode off.
check_restored() {
    local name="$1" what="$2"
    cmp -s "$work/$name.before" "$work/$name.after" || fail "$what: terminal modes not restored"
    local flags
    flags="$(pane "$name" '#{alternate_on}#{cursor_flag}#{keypad_cursor_flag}')"
    [ "$flags" = "010" ] && pass "$what: terminal restored" ||
        fail "$what: alternate screen, cursor, keypad flags are $flags (want 010)"
}

# --- the screen --------------------------------------------------------------------------
start main
wait_row main 1 "Terminal check" || { fail "first screen never shown"; exit 1; }
screen="$(tm capture-pane -t main -p -e -N)"
plain="$(tm capture-pane -t main -p -N)"
grep -qF "░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐" <<<"$plain" && pass "box and block glyphs" || fail "box glyphs: $(sed -n 14p <<<"$plain")"
grep -qF "☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼" <<<"$plain" && pass "glyphs of the control codes" || fail "control glyphs: $(sed -n 3p <<<"$plain")"
grep -qF "p q r s t u v w x y z { | } ~ ⌂" <<<"$plain" && pass "ASCII and the house" || fail "row of p..~"
grep -qF "╔════════╗" <<<"$screen" && pass "frame drawn as box characters with attributes on" || fail "frame under -e"
grep -q $'\e\\[[0-9;]*5[;m][^ ]* Blinking' <<<"$screen" && pass "blinking text blinks" || fail "blink: $(grep -F Blinking <<<"$screen" | cat -v)"
row main 3 | grep -qF "Colour 0" && fail "black on black visible" || pass "black on black hidden"

# --- keys --------------------------------------------------------------------------------
# tmux key name and the name the program shows for it.
keys=(Up "<Up>" Down "<Down>" Left "<Left>" Right "<Right>" Home "<Home>" End "<End>"
      PPage "<PgUp>" NPage "<PgDn>" IC "<Ins>" DC "<Del>" F1 "<F1>" F2 "<F2>" F8 "<F8>"
      BTab "<ShiftTab>" BSpace "<Bs>" Enter "<Enter>" Tab "<Tab>" C-p "<CtrlP>" a "a"
      é "é" C-c "<#3>" "½" "½")
wrong=0
for ((i = 0; i < ${#keys[@]}; i += 2)); do
    tm send-keys -t main "${keys[i]}"
    if ! wait_row main 24 "Key:  ${keys[i + 1]}   " 2; then
        fail "key ${keys[i]}: row 24 is '$(row main 24)'"
        wrong=$((wrong + 1))
    fi
done
[ $wrong -eq 0 ] && pass "$((${#keys[@]} / 2)) keys decoded"

# Insert and overwrite mode show two different cursor shapes (underline, block).
since() { tail -c +$(($1 + 1)) "$work/main.log"; }
mark=$(stat -c %s "$work/main.log")
want=$([ "$(row main 25 | cut -c1-6)" = Insert ] && echo Overwrite || echo Insert)
tm send-keys -t main IC
wait_row main 25 "$want mode" 2 || fail "Ins did not switch to $want mode"
shape=$([ $want = Insert ] && echo 4 || echo 2)
since "$mark" | grep -qF $'\e['"$shape q" && pass "$want cursor shape sent" || fail "$want shape: $(since "$mark" | cat -v)"
mark=$(stat -c %s "$work/main.log")
tm send-keys -t main IC
other=$([ $want = Insert ] && echo Overwrite || echo Insert)
wait_row main 25 "$other mode" 2 || fail "Ins did not switch back"
shape=$([ $other = Insert ] && echo 4 || echo 2)
since "$mark" | grep -qF $'\e['"$shape q" && pass "$other cursor shape sent" || fail "$other shape: $(since "$mark" | cat -v)"

# Tones ring the bell, but a burst cannot flood the terminal.
bells() { since "$1" | tr -cd '\a' | wc -c; }
mark=$(stat -c %s "$work/main.log")
tm send-keys -t main b
wait_row main 24 "Key:  b " 2
n=$(bells "$mark")
[ "$n" = 1 ] && pass "a burst of ten tones rings once" || fail "a burst of ten tones rang $n times"
mark=$(stat -c %s "$work/main.log")
tm send-keys -t main B
wait_row main 24 "Key:  B " 2
n=$(bells "$mark")
[ "$n" -ge 2 ] && [ "$n" -le 6 ] && pass "the error tones ring $n times" || fail "the error tones rang $n times"

# A lone Esc must not wait for the rest of a sequence (curses' default would take a second).
tm send-keys -t main x
wait_row main 24 "Key:  x " 2
started=$(date +%s%N)
tm send-keys -t main Escape
if wait_row main 24 "Key:  <Esc>" 2; then
    elapsed=$((($(date +%s%N) - started) / 1000000))
    if [ $elapsed -lt 600 ]; then pass "Esc after $elapsed ms"; else fail "Esc took $elapsed ms"; fi
else
    fail "Esc never arrived"
fi
# Esc hides the cursor in kvtermcheck; a second Esc shows it again.
wait_flag main cursor_flag 0 && pass "cursor hidden" || fail "cursor not hidden"
tm send-keys -t main Escape
wait_flag main cursor_flag 1 && pass "cursor shown again" || fail "cursor not shown again"

# --- resize ------------------------------------------------------------------------------
tm resize-window -t main -x 60 -y 20
wait_row main 10 "Please enlarge it to at least 80 x 25." && pass "too-small request" ||
    fail "no enlarge request: $(tm capture-pane -t main -p)"
tm send-keys -t main q
sleep 0.1  # time for the key to reach the program (which must drop it)
tm resize-window -t main -x 80 -y 25
wait_row main 1 "Terminal check" && pass "redrawn after resize" || fail "no redraw after resize"
row main 24 | grep -qF "Key:  <Esc>" && pass "keys ignored while too small" || fail "key taken while too small: $(row main 24)"

# --- hand-over ---------------------------------------------------------------------------
before=$(stat -c %s "$work/main.log")
tm send-keys -t main F9
wait_row main 25 "Adopted 1" || fail "hand-over: the next program never showed"
sleep 0.1
handover="$(tail -c +$((before + 1)) "$work/main.log")"
if grep -qE $'\e\\[(2)?J|\e\\[\\?1049h|\e\\[H\e\\[J|\ec' <<<"$handover"; then
    fail "hand-over cleared or re-entered the screen: $(cat -v <<<"$handover")"
else
    pass "hand-over without a clear (${#handover} bytes sent)"
fi
[ ${#handover} -lt 400 ] || fail "hand-over repainted the screen (${#handover} bytes)"
row main 14 | grep -qF "░ ▒ ▓ │" && pass "adopted screen kept" || fail "adopted screen lost"
tm send-keys -t main Down
wait_row main 24 "Key:  <Down>" 2 && pass "keys after hand-over" || fail "no key after hand-over"

# --- end and restore ---------------------------------------------------------------------
tm send-keys -t main F10
if wait_end main; then
    [ "$(cat "$work/main.status")" = 0 ] && pass "F10 ends" || fail "exit status $(cat "$work/main.status")"
    check_restored main "normal end after hand-overs"
else
    fail "F10 did not end the program"
fi

# Without sound there is no bell.
start quiet --quiet
wait_row quiet 1 "Terminal check" || fail "quiet: no screen"
tm send-keys -t quiet b B x
wait_row quiet 24 "Key:  x " 2
n=$(tr -cd '\a' < "$work/quiet.log" | wc -c)
[ "$n" = 0 ] && pass "no bell with sound off" || fail "$n bells with sound off"

# A program handed the terminal that ends without drawing still gives it back.
start quick
wait_row quick 1 "Terminal check" || fail "quick: no screen"
tm send-keys -t quick F7
if wait_end quick; then check_restored quick "end right after a hand-over"; else fail "quick: no end"; fi

for sig in TERM INT HUP SEGV ABRT; do
    start "sig$sig"
    wait_row "sig$sig" 1 "Terminal check" || { fail "$sig: no screen"; continue; }
    pid="$(pgrep -P "$(pane "sig$sig" '#{pane_pid}')" kvtermcheck)"
    kill -"$sig" "$pid"
    if wait_end "sig$sig"; then
        check_restored "sig$sig" "SIG$sig"
    else
        fail "SIG$sig did not end the program"
    fi
done

[ $failures -eq 0 ] && echo "all terminal checks passed"
exit $((failures > 0))
