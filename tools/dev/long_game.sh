# shellcheck shell=bash
# The command `long-game` of ./dev.

# long-game [SEED...]: the monkey's long game (30 minutes on the game's clock, under the sanitizers) on each seed, the
# seeds of record by default, all at once. The run fails only for a fault (a crash, a stuck game, a sanitizer's
# report, an error that reached the hook); how far the seeds reached together is printed as a figure, since one path
# may pass a screen by that another finds. The logs go to build/test/long_game/.
long_game() {
    local seeds=("$@")
    ((${#seeds[@]})) || seeds=(2 3 7 11)
    build test reefshot_tests
    mkdir -p build/test/long_game
    echo "The long game runs on seeds ${seeds[*]} at once, for some minutes; each seed is told as it ends."
    play_seeds build/test/long_game "${seeds[@]}"
    judge_long_game build/test/long_game "${seeds[@]}"
}

# run_seed SEED: one seed's game, printing its log.
run_seed() {
    REEFSHOT_MONKEY_MINUTES=30 REEFSHOT_MONKEY_SEED=$1 build/test/reefshot_tests --gtest_filter='*Monkey*'
}

# play_seeds DIR SEED...: runs every seed's game at once, each into DIR/seedSEED.log, and prints each seed's verdict as
# its game ends, with the time it took.
play_seeds() {
    local dir=$1 seed pid started=$SECONDS
    local -A seed_of=()
    shift
    for seed in "$@"; do
        run_seed "$seed" >"$dir/seed$seed.log" 2>&1 &
        seed_of[$!]=$seed
    done
    for seed in "$@"; do
        pid=
        wait -n -p pid "${!seed_of[@]}" || true
        [[ -n $pid ]] || break
        echo "after $((SECONDS - started)) s, $(seed_verdict "$dir" "${seed_of[$pid]}")"
        unset "seed_of[$pid]"
    done
}

# seed_verdict DIR SEED: a line on how the seed's game went; fails when it did not pass.
seed_verdict() {
    local log=$1/seed$2.log
    if grep -q '^\[  PASSED  \] 1 test' "$log" 2>/dev/null; then
        echo "seed $2: passed, $(grep -o '[0-9]* of [0-9]* screens reached' "$log") ($log)"
    else
        echo "seed $2: FAILED ($log)"
        return 1
    fi
}

# judge_long_game DIR SEED...: the verdict on the games whose logs are DIR/seedSEED.log. Only a game that did not pass
# fails the whole. The screens that the games reached together, and those in reach that every game which told its
# reach missed, are printed; a game that did not get as far as telling its reach covers nothing.
judge_long_game() {
    local dir=$1 seed log status=0 told=0 screens=0 unreached never
    shift
    for seed in "$@"; do
        log=$dir/seed$seed.log
        seed_verdict "$dir" "$seed" || status=1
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
