# shellcheck shell=bash
# The command `long-game` of ./dev.

# long-game [SEED...]: the monkey's long game (30 minutes on the game's clock, under the sanitizers) on each seed, the
# seeds of record by default, all at once. Each game must pass on its own, and every screen that a player can reach
# must have been reached on at least one of them. The logs go to build/test/long_game/.
long_game() {
    local seeds=("$@") seed status=0 log never
    ((${#seeds[@]})) || seeds=(2 3 7 11)
    build test reefshot_tests
    mkdir -p build/test/long_game
    for seed in "${seeds[@]}"; do
        REEFSHOT_MONKEY_MINUTES=30 REEFSHOT_MONKEY_SEED=$seed build/test/reefshot_tests --gtest_filter='*Monkey*' \
            >"build/test/long_game/seed$seed.log" 2>&1 &
    done
    for seed in "${seeds[@]}"; do
        wait -n || status=1
    done
    for seed in "${seeds[@]}"; do
        log=build/test/long_game/seed$seed.log
        if grep -q '^\[  PASSED  \] 1 test' "$log"; then
            echo "seed $seed: passed, $(grep -o '[0-9]* of [0-9]* screens reached' "$log") ($log)"
        else
            echo "seed $seed: FAILED ($log)"
            status=1
        fi
    done
    # The screens that no seed reached: those that every seed's game names as missed.
    never=$(for seed in "${seeds[@]}"; do
        grep -h 'reachable, not reached:' "build/test/long_game/seed$seed.log" | sed 's/.*reached://' | tr ' ' '\n'
    done | sort | uniq -c | awk -v n="${#seeds[@]}" '$2 != "" && $1 == n { print $2 }' | tr '\n' ' ') || true
    if [[ -n $never ]]; then
        echo "reached on no seed: $never"
        status=1
    fi
    return $status
}
