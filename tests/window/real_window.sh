#!/usr/bin/env bash
# Plays `./dev play` in a real X window with real mouse and keyboard events: a new account, a first catch in a resized
# window, and back to the lobby. It sees the game only through what the server is asked. Run it with `./dev window`.
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly PATIENCE=120
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# Keeps the run's account out of the desktop's keyring.
export DBUS_SESSION_BUS_ADDRESS=disabled:
trace=$XDG_DATA_HOME/trace
width=1024 height=576

# Each job in a process group of its own, so that it can be stopped with all that it started.
set -m
stop_all() {
    local job
    for job in $(jobs -p); do kill -- "-$job" 2>/dev/null || true; done
    wait 2>/dev/null
    rm -rf "$XDG_DATA_HOME" || true
}
trap stop_all EXIT

give_up() {
    echo "FAILED: $1" >&2
    tail -n 15 "$trace" "$XDG_DATA_HOME/client" >&2
    exit 1
}

# repeat_until TEXT COMMAND...: until the server prints a new line with that text.
repeat_until() {
    local text=$1 deadline=$((SECONDS + PATIENCE)) seen
    seen=$(grep -cF "$text" "$trace" || true)
    shift
    while ((SECONDS < deadline)); do
        "$@"
        for _ in {1..20}; do
            (($(grep -cF "$text" "$trace") > seen)) && { echo "ok: $text"; return; }
            sleep 0.1
        done
    done
    give_up "the server never saw \"$text\""
}

# wait_for_count TEXT N: until the server has printed N lines with that text.
wait_for_count() {
    local deadline=$((SECONDS + PATIENCE))
    while ((SECONDS < deadline)); do
        (($(grep -cF "$1" "$trace") >= $2)) && { echo "ok: $1 x$2"; return; }
        sleep 0.1
    done
    give_up "the server saw \"$1\" fewer than $2 times"
}

# Points are those of the 1024 x 576 design, from its top left corner.
point_at() { xdotool mousemove --window "$window" $(($1 * width / 1024)) $(($2 * height / 576)); }
click() { point_at "$@" && xdotool click 1 && sleep 0.5; }

close_notices_and_play() { click 897 46 && click 512 457; }
name_the_role() { sleep 2 && click 512 361 && xdotool key ctrl+a type Nemo && click 512 428; }
# A new role's next-day gift waits for tomorrow: its pop-up greets the first lobby, where its button only closes it, and
# steps in when the room is left, where the same button leaves.
close_gift_and_enter() { click 512 440 && click 262 300; }
# A new role's next-day gift is pending: leaving shows it, and its OK leaves.
leave_room() { click 975 353 && sleep 0.5 && click 512 440; }
# The daily wheel and the captain's welcome come first. Once they are gone, their clicks are shots too.
spin_skip_and_fire() {
    click 512 301 && click 512 370
    point_at $((300 + RANDOM % 400)) 230 && xdotool mousedown 1 sleep 3 mouseup 1
}

# Without robots, every catch is the player's.
./dev server --trace --robots 0 >"$trace" 2>&1 &
timeout $PATIENCE bash -c "until grep -q listens '$trace'; do sleep 0.2; done" || give_up "no server"
./dev play >"$XDG_DATA_HOME/client" 2>&1 &
client=$!
window=$(timeout $PATIENCE xdotool search --sync --onlyvisible --name Reefshot) || give_up "no window"

repeat_until auth.login close_notices_and_play
repeat_until auth.createRole name_the_role
repeat_until marquee.getMessage click 512 522
# The first lobby shows the pending next-day gift, which asks for its record as it opens; its OK closes it.
wait_for_count morrow_gift.getInfo 2
sleep 1 && click 512 440

width=1400 height=680
xdotool windowmove "$window" 0 0 windowsize --sync "$window" $width $height
repeat_until catch_fish.enterRoom close_gift_and_enter
repeat_until catch_fish.handleDrop spin_skip_and_fire
repeat_until catch_fish.leaveRoom leave_room
# Only the lobby has this door.
repeat_until catch_fish.enterRoom click 262 300

kill -0 "$client" || give_up "the client has ended"
grep -q Nemo "$XDG_DATA_HOME/reefshot-server/state.json" || give_up "the typed nickname did not reach the server"
echo "Played from a new account to a catch and back."
