# shellcheck shell=bash
# The command `long-game` of ./dev.

# long-game [SEED...]: the monkey's long game (30 minutes on the game's clock, under the sanitizers) on each seed, the
# seeds of record by default, all at once. Each game fails on its own only for a fault (a crash, a stuck game, a
# sanitizer's report, an error that reached the hook); how far they reached is judged over all of them together: every
# screen that a player can reach must have been reached on at least one. The logs go to build/test/long_game/.
long_game() {
    local seeds=("$@") seed
    ((${#seeds[@]})) || seeds=(2 3 7 11)
    build test reefshot_tests
    mkdir -p build/test/long_game
    for seed in "${seeds[@]}"; do
        REEFSHOT_MONKEY_MINUTES=30 REEFSHOT_MONKEY_SEED=$seed build/test/reefshot_tests --gtest_filter='*Monkey*' \
            >"build/test/long_game/seed$seed.log" 2>&1 &
    done
    for seed in "${seeds[@]}"; do
        wait -n || true
    done
    judge_long_game build/test/long_game "${seeds[@]}"
}

# judge_long_game DIR SEED...: the verdict on the games whose logs are DIR/seedSEED.log. A game that did not pass fails
# the whole; so does a screen that every game which told its reach names as reachable and not reached. A game that
# did not get as far as telling its reach covers nothing.
judge_long_game() {
    local dir=$1 seed log status=0 told=0 never
    shift
    for seed in "$@"; do
        log=$dir/seed$seed.log
        if grep -q '^\[  PASSED  \] 1 test' "$log" 2>/dev/null; then
            echo "seed $seed: passed, $(grep -o '[0-9]* of [0-9]* screens reached' "$log") ($log)"
        else
            echo "seed $seed: FAILED ($log)"
            status=1
        fi
        grep -q 'reachable, not reached:' "$log" 2>/dev/null && told=$((told + 1))
    done
    if ((told == 0)); then
        echo "no seed told how far it reached"
        return 1
    fi
    # The screens that no seed reached: those that every seed that told its reach names as missed.
    never=$(for seed in "$@"; do
        grep -h 'reachable, not reached:' "$dir/seed$seed.log" 2>/dev/null | sed 's/.*reached://' | tr ' ' '\n'
    done | sort | uniq -c | awk -v n="$told" '$2 != "" && $1 == n { print $2 }' | tr '\n' ' ') || true
    if [[ -n $never ]]; then
        echo "reached on no seed: $never"
        status=1
    fi
    return $status
}
