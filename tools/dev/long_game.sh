# shellcheck shell=bash
# The command `long-game` of ./dev.

# long-game [SEED...]: the monkey's long game (30 minutes on the game's clock, under the sanitizers) on each seed, the
# seeds of record by default, all at once. The run fails only for a fault (a crash, a stuck game, a sanitizer's
# report, an error that reached the hook); how far the seeds reached together is printed as a figure, since one path
# may pass a screen by that another finds. The logs go to build/test/long_game/.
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

# judge_long_game DIR SEED...: the verdict on the games whose logs are DIR/seedSEED.log. Only a game that did not pass
# fails the whole. The screens that the games reached together, and those in reach that every game which told its
# reach missed, are printed; a game that did not get as far as telling its reach covers nothing.
judge_long_game() {
    local dir=$1 seed log status=0 told=0 screens=0 unreached never
    shift
    for seed in "$@"; do
        log=$dir/seed$seed.log
        if grep -q '^\[  PASSED  \] 1 test' "$log" 2>/dev/null; then
            echo "seed $seed: passed, $(grep -o '[0-9]* of [0-9]* screens reached' "$log") ($log)"
        else
            echo "seed $seed: FAILED ($log)"
            status=1
        fi
        if grep -q 'reachable, not reached:' "$log" 2>/dev/null; then
            told=$((told + 1))
            screens=$(grep -o 'of [0-9]* screens reached' "$log" | grep -o '[0-9]*' | head -n 1)
        fi
    done
    if ((told == 0)); then
        echo "no seed told how far it reached"
        return 1
    fi
    # What every seed that told its reach names in a list of its own, that is what no seed found.
    on_no_seed() {
        for seed in "$@"; do
            grep -h "$pattern" "$dir/seed$seed.log" 2>/dev/null | sed "s/.*$pattern//" | tr ' ' '\n'
        done | sort | uniq -c | awk -v n="$told" '$2 != "" && $1 == n { print $2 }' | tr '\n' ' '
    }
    unreached=$(pattern='screens reached; never:' on_no_seed "$@") || true
    never=$(pattern='reachable, not reached:' on_no_seed "$@") || true
    echo "together: $((screens - $(wc -w <<<"$unreached"))) of $screens screens reached on some seed;" \
        "in reach and reached on no seed: $(wc -w <<<"$never")${never:+ (${never% })}"
    return $status
}
