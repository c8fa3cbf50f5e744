#!/usr/bin/env bash
# Plays `./dev play` in a real X window with real mouse and keyboard events, from a new account through every feature
# that a player reaches from the lobby: the first-recharge offer and a purchase in the shop, both paid on the desktop
# payment sheet; the daily wheel of the activity centre; a join of the treasure hunt once an address is given, and an
# exchange of cards for a prize; a draw of the hunt board, a lucky bag and a wish; in a room, a catch, the crazy box
# that two payments opened, the fruit machine and the running arena match through to its results; a VIP room of one's
# own refused for its lowest rate, and a second player's VIP room, refused for a wrong password and entered with the
# right one; and a catch in a resized window and back to the lobby. It sees the game only through what the server is
# asked and what it refuses. Run it with `./dev window` (English) or `./dev window cn`; with SHOTS=DIR set, it leaves
# a screenshot of every step there. A failure names the step that failed.
set -euo pipefail
cd "$(dirname "$0")/../.."
readonly language=${1:-English}
[[ $language == cn || $language == English ]] || { echo "usage: $0 [cn|English]" >&2; exit 2; }

readonly PATIENCE=120
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# Keeps the run's account out of the desktop's keyring.
export DBUS_SESSION_BUS_ADDRESS=disabled:
trace=$XDG_DATA_HOME/trace
width=1024 height=576

# step NAME: names the part of the road that follows, for the report of a failure.
step=start
step() {
    step=$1
    echo "== $step (${SECONDS} s)"
}

reported=0
report_failure() {
    echo "FAILED at the step \"$step\": $1" >&2
    tail -n 15 "$trace" "$XDG_DATA_HOME/client" >&2
    reported=1
}
give_up() {
    report_failure "$1"
    exit 1
}

# Each job in a process group of its own, so that it can be stopped with all that it started. A command that fails
# unasked, such as a click on a window that has gone, fails the step too.
set -m
stop_all() {
    local status=$? job
    ((status == 0 || reported)) || report_failure "\"$BASH_COMMAND\" failed with status $status"
    for job in $(jobs -p); do kill -- "-$job" 2>/dev/null || true; done
    wait 2>/dev/null
    rm -rf "$XDG_DATA_HOME" || true
}
trap stop_all EXIT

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

# wait_for_count TEXT N [SECONDS]: until the server has printed N lines with that text.
wait_for_count() {
    local deadline=$((SECONDS + ${3:-PATIENCE}))
    while ((SECONDS < deadline)); do
        (($(grep -cF "$1" "$trace") >= $2)) && { echo "ok: $1 x$2"; return; }
        sleep 0.1
    done
    give_up "the server saw \"$1\" fewer than $2 times"
}

# mark, then seen_since_mark TEXT or refused_since_mark NAME: what the server printed after the mark.
mark() { marked=$(wc -l <"$trace"); }
seen_since_mark() {
    local deadline=$((SECONDS + PATIENCE))
    while ((SECONDS < deadline)); do
        tail -n "+$((marked + 1))" "$trace" | grep -qF "$1" && { echo "ok: $1"; return; }
        sleep 0.1
    done
    give_up "the server never saw \"$1\""
}
refused_since_mark() { tail -n "+$((marked + 1))" "$trace" | grep -qF "refused $1"; }

# Points are those of the 1024 x 576 design, from its top left corner.
point_at() { xdotool mousemove --window "$window" $(($1 * width / 1024)) $(($2 * height / 576)); }
click() { point_at "$@" && xdotool click 1 && sleep 0.5; }
# shot NAME: a picture of the window, when SHOTS names a folder.
shot() { [[ -z ${SHOTS:-} ]] || import -window "$window" "$SHOTS/$language-$1.png" || true; }
# A prize pop-up comes once its draw's animation has run, whose length depends on the prize, and any click closes it
# once it has settled. tap_away X Y TIMES: taps that point, which is empty on the page below, until the pop-up is
# surely gone.
tap_away() { for ((i = 0; i < $3; ++i)); do sleep 1.5 && click "$1" "$2"; done; }
# This point is empty on the lucky bag's, the well's and the hunt board's pages, and on the lobby.
click_prize_away() { tap_away 700 445 8; }
# Keys go to the window that has the focus, which a second window takes as it opens.
focus() { xdotool windowfocus --sync "$window"; }
# type_into X Y TEXT: types into the field at that point, in place of what it held.
type_into() { focus && click "$1" "$2" && xdotool key ctrl+a type "$3" && sleep 0.3; }
fire_for() { point_at $((300 + RANDOM % 400)) 230 && xdotool mousedown 1 sleep "$1" mouseup 1; }

close_notices_and_play() { click 897 46 && click 512 457; }
name_the_role() { sleep 2 && type_into 512 361 "$1" && click 512 428; }
# A new role's next-day gift waits for tomorrow: its pop-up greets the first lobby, where its button only closes it, and
# steps in when a room is left, where the same button leaves.
close_gift_and_enter() { click 512 440 && click 262 300; }
leave_room() { click 975 353 && sleep 0.5 && click 512 440; }
# The daily wheel and the captain's welcome come first, and the wheel's prize lies over the welcome for a moment. Once
# they are gone, their clicks are shots too.
spin_skip_and_fire() { click 512 301 && click 512 370 && sleep 1 && click 512 370 && fire_for 3; }
# The lobby's first-recharge icon, its Recharge now and the payment chooser's WeChat Pay.
open_offer_and_choose() { click 60 150 && sleep 1 && click 512 446 && sleep 1 && click 397 335; }
open_more_and_exchange() { click 770 515 && sleep 0.7 && click 730 410; }
# The room's Events, their Events tab, the fruit machine's page and its Go.
open_fruit_machine() {
    click 130 100 && sleep 1.5 && click 288 96 && sleep 0.7 && click 148 363 && sleep 0.7 && click 860 497
}
# The VIP room's form: its lowest-rate field, and a rate from the list that opens above it, tapped along its row.
choose_rate() { click 547 288 && sleep 0.5 && click 612 "$1"; }
readonly VIP_PASSWORD=reef7 WRONG_PASSWORD=reef8 RATE_500=140

# The second player, in a small window beside the first, makes the VIP room that the first joins.
start_second_player() {
    local before deadline=$((SECONDS + PATIENCE))
    before=$(xdotool search --onlyvisible --name Reefshot)
    ./dev play --language "$language" --data-dir "$XDG_DATA_HOME/second" >"$XDG_DATA_HOME/second_client" 2>&1 &
    second_client=$!
    until second=$(xdotool search --onlyvisible --name Reefshot | grep -vxF "$before"); do
        ((SECONDS < deadline)) || give_up "no second window"
        sleep 0.3
    done
    xdotool windowmove "$second" 1030 0 windowsize --sync "$second" 560 315
}
# as_second COMMAND...: runs it on the second player's window.
as_second() {
    local first=$window
    window=$second width=560 height=315
    "$@"
    window=$first width=1024 height=576
}

# Without robots, every catch is the player's; without guides, a treasure card from the daily wheel leaves the sea
# open to shots. Its new roles get cards for the treasure hunt, the wishing well and an exchange, and bags to open.
./dev server --trace --check-saves --robots 0 --guides-off --language "$language" --new-role-cards 150 --new-role-bags 3 \
    >"$trace" 2>&1 &
timeout $PATIENCE bash -c "until grep -q listens '$trace'; do sleep 0.2; done" || give_up "no server"
./dev play --language "$language" >"$XDG_DATA_HOME/client" 2>&1 &
client=$!
window=$(timeout $PATIENCE xdotool search --sync --onlyvisible --name Reefshot) || give_up "no window"
# Room for the second player's window beside it.
xdotool windowmove "$window" 0 0

step "a new account"
repeat_until auth.login close_notices_and_play
repeat_until auth.createRole name_the_role Nemo
repeat_until marquee.getMessage click 512 522
# The first lobby shows the pending next-day gift, which asks for its record as it opens; its OK closes it.
wait_for_count morrow_gift.getInfo 2
sleep 1 && click 512 440
shot lobby

# The first-recharge offer, paid on the sheet. Its gift comes by mail with the payment; its icon then leaves the lobby.
step "the first-recharge offer"
repeat_until wxPrepay open_offer_and_choose
sleep 1 && shot offer_payment_desk
repeat_until role.handleChargeSuccess click 611 520
wait_for_count mail.handleRecvMail 1
shot offer_paid
sleep 1 && click 512 300 && click 727 168 && click 787 102

# The shop's gold page, its first gold pack, then the sheet's Pay. The server's word of the payment arrives once the
# order is settled; its prize, the chooser and the shop are then clicked away.
step "a purchase in the shop"
repeat_until shop.getGiftShopInfo click 512 520
shot shop
repeat_until wxPrepay eval 'click 550 487 && sleep 1 && click 397 335'
sleep 1 && shot payment_desk
repeat_until role.handleChargeSuccess click 611 520
shot paid
sleep 1 && click 512 300 && click 727 168 && click 961 56

# The activity centre opens on the daily wheel, whose spin is the day's claim.
step "the daily wheel"
repeat_until sign_disk.getInfo click 760 30
repeat_until sign_disk.signDraw click 465 335
sleep 3 && shot daily_wheel
click 966 36

# The treasure hunt: a first join asks for the delivery address, which leads to its page; once it is saved, the same
# join goes through.
step "the treasure hunt"
repeat_until getShopItems click 254 520
shot treasure_hunt
repeat_until getHistoryRounds click 236 200
repeat_until fund.join click 761 483
sleep 1 && shot address_first
repeat_until getAddressInfo click 591 393
# Row by row: name and phone, province and city, street and QQ. The Chinese form has lists for the region, where the
# first province brings its first city.
type_into 391 187 Nemo && type_into 786 187 13800138000
if [[ $language == cn ]]; then
    click 391 267 && sleep 0.5 && click 270 313
else
    type_into 391 267 Guangdong && type_into 786 267 Shenzhen
fi
type_into 391 347 "1 Harbour Road" && type_into 786 347 12345678
shot address
repeat_until saveAddressInfo click 511 463
repeat_until getHistoryRounds eval 'click 155 44 && sleep 0.5 && click 236 200'
repeat_until role.handleTreasureUpdate click 761 483
shot joined
# The server prints the join's push before the client has read its answer, and until then the wait for the answer
# takes every click.
sleep 1 && click 957 40

# The exchange, from the lobby's More: the first prize for 60 cards, to the address saved above, then the orders.
step "an exchange"
repeat_until getExchangeItemInfos open_more_and_exchange
shot exchange
mark
repeat_until fund.exchange eval 'click 205 244 && sleep 1 && click 592 393'
seen_since_mark role.handleTreasureUpdate
refused_since_mark fund.exchange && give_up "the exchange was refused"
repeat_until getExchangeRecords click 791 498
sleep 1 && shot exchange_orders
click 906 58 && sleep 0.5 && click 906 58

# The hunt board, which only the profile's Gold Gun leads to: one draw, to the address saved above. It has no close
# button; a tap beside its content closes it.
step "the hunt board"
repeat_until lottery.getInfo eval 'click 50 40 && sleep 1.5 && click 551 330 && sleep 1 && click 512 419'
mark
repeat_until lottery.lottery click 238 342
refused_since_mark lottery.lottery && give_up "the draw was refused"
sleep 4 && shot hunt_board
click_prize_away && shot hunt_board_won
click 512 569 && sleep 0.5 && click 936 44

# A lucky bag opened.
step "a lucky bag"
repeat_until lucky_bag.getInfo click 648 520
repeat_until lucky_bag.open click 130 381
sleep 1 && shot lucky_bag
click_prize_away && click 953 60 && sleep 1

# A draw of the wishing well: its lights run round for a few seconds before its prize is shown.
step "the wishing well"
repeat_until wish_pool.getInfo click 376 520
repeat_until wish_pool.makeWish click 215 360
sleep 4 && shot wish
click_prize_away && click 975 56 && sleep 1
shot lobby_again

# The first room seated answers the question about a running match that the client asked at login: its banner offers
# the match, which runs on until it is entered.
step "a catch in a room"
repeat_until catch_fish.enterRoom close_gift_and_enter
repeat_until catch_fish.handleDrop spin_skip_and_fire
shot room

# Two payments opened the crazy box: one box, whose prize is clicked away.
step "the crazy box"
repeat_until crazy_box.getInfo click 210 100
sleep 1 && click 821 423
repeat_until crazy_box.openBox eval 'sleep 2 && click 280 185'
sleep 1.5 && shot crazy_box
tap_away 512 60 3 && click 953 60

# The fruit machine, through the activity centre's events and their Go: one of the day's free spins.
step "the fruit machine"
repeat_until fruit.getInfo open_fruit_machine
repeat_until fruit.roll click 621 440
sleep 4 && shot fruit_machine
# Three of a kind win cards, and their prize pop-up.
tap_away 600 180 3 && click 963 76

# The running match, entered from its banner and played until the server ends it; a tap on the results leads to a
# classic room with the arena's list, whose Back closes it.
step "the arena match"
repeat_until catch_fish.enterArena click 615 97
fire_for 3
shot arena

# While the match runs, a second player comes, with a new account, and makes a VIP room with a password, in which it
# stays.
step "a second player's VIP room"
start_second_player
repeat_until auth.login as_second close_notices_and_play
repeat_until auth.createRole as_second name_the_role Dory
gifts=$(grep -cF morrow_gift.getInfo "$trace")
repeat_until marquee.getMessage as_second click 512 522
wait_for_count morrow_gift.getInfo $((gifts + 2))
sleep 1 && as_second click 512 440
repeat_until catch_fish.getVipRoomList as_second click 762 300
as_second click 512 520
as_second type_into 547 218 "$VIP_PASSWORD"
mark
repeat_until role.loadOver as_second click 512 414
refused_since_mark catch_fish.createVipRoom && give_up "the second player's VIP room was refused"
as_second shot second_player

step "the arena match's results"
wait_for_count catch_fish.handleArenaOver 1 150
sleep 1.5 && shot arena_results
repeat_until catch_fish.getArenaList click 512 300
shot arena_list
sleep 1 && click 108 42 && sleep 0.5
repeat_until catch_fish.leaveRoom leave_room

# The VIP rooms: a room of one's own is refused for a lowest rate above the player's gun; the second player's room,
# with its lock, leads the list, and lets the player in with its password only.
step "a VIP room"
repeat_until catch_fish.getVipRoomList click 762 300
click 512 520 && choose_rate $RATE_500
repeat_until "refused catch_fish.createVipRoom" click 512 414
shot vip_refused
# A tap beside the form closes it.
click 150 520 && sleep 0.5 && click 262 148
type_into 557 268 "$WRONG_PASSWORD"
repeat_until "refused catch_fish.enterVipRoom" click 512 375
shot vip_wrong_password
type_into 557 268 "$VIP_PASSWORD"
mark
repeat_until role.loadOver click 512 375
refused_since_mark catch_fish.enterVipRoom && give_up "the right password was refused"
sleep 1 && shot vip_room
# Leaving a VIP room reopens the list of VIP rooms.
mark
repeat_until catch_fish.leaveRoom leave_room
seen_since_mark catch_fish.getVipRoomList
click 125 45
kill -- "-$second_client"
wait "$second_client" 2>/dev/null || true

step "a catch in a resized window"
width=1400 height=680
xdotool windowmove "$window" 0 0 windowsize --sync "$window" $width $height
repeat_until catch_fish.enterRoom close_gift_and_enter
repeat_until catch_fish.handleDrop fire_for 3
shot room_resized
repeat_until catch_fish.leaveRoom leave_room
# Only the lobby has this door.
repeat_until catch_fish.enterRoom click 262 300

step "the end"
kill -0 "$client" || give_up "the client has ended"
# After every commit the server compared what it committed with what a clean stop would write.
! grep -q "was not noted" "$trace" || give_up "the server committed otherwise than a clean stop: $(grep -m1 "was not noted" "$trace")"
[[ $(sqlite3 "$XDG_DATA_HOME/reefshot-server/state.db" "SELECT count(*) FROM roles WHERE json_extract(item, '\$.nickname') = 'Nemo'") == 1 ]] ||
    give_up "the typed nickname did not reach the server"
! grep -qF -e "$VIP_PASSWORD" -e "$WRONG_PASSWORD" "$trace" "$XDG_DATA_HOME/client" "$XDG_DATA_HOME/second_client" ||
    give_up "a log holds a typed VIP room password"
echo "Played from a new account through the first-recharge offer, the shop, the activity centre, the treasure hunt" \
    "and its exchange, three draws, a catch, the crazy box, the fruit machine, an arena match and a VIP room," \
    "and back ($SECONDS s)."
