# shellcheck shell=bash
# The commands `fuzz` and `tidy` of ./dev, both of which need clang.

# fuzz [SECONDS [TARGET...]]: the targets run three at a time (FUZZ_JOBS sets how many), each for SECONDS. An input
# that finds a fault is kept beside the seeds, where the tests pick it up.
fuzz() {
    local seconds=${1:-600} targets=("${@:2}") target status=0 running=0
    ((${#targets[@]})) || mapfile -t targets < <(ls fuzz/inputs)
    install_packages clang libclang-rt-14-dev
    build fuzz reefshot_fuzz
    for target in "${targets[@]}"; do
        if ((running >= ${FUZZ_JOBS:-3})); then
            wait -n || status=1
            ((running--))
        fi
        fuzz_one "$seconds" "$target" &
        ((++running))
    done
    while ((running--)); do wait -n || status=1; done
    return $status
}

# fuzz_one SECONDS TARGET: one target, which says how it ended.
fuzz_one() {
    local seconds=$1 target=$2 status=0
    mkdir -p "build/fuzz/corpus/$target"
    REEFSHOT_FUZZ_TARGET=$target build/fuzz/reefshot_fuzz -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="fuzz/inputs/$target/" "build/fuzz/corpus/$target" "fuzz/inputs/$target" \
        2>"build/fuzz/$target.log" || status=1
    echo "$target: $(tail -n 1 "build/fuzz/$target.log") (build/fuzz/$target.log)"
    return $status
}

# tidy [PATTERN...]: checks the sources (those matching a pattern) against .clang-tidy, on every core (TIDY_JOBS sets
# how many).
tidy() {
    install_packages clang clang-tidy
    [[ -f build/tidy/build.ninja ]] || cmake --preset tidy
    cmake --build build/tidy --target messages
    run-clang-tidy -quiet -j "${TIDY_JOBS:-$(nproc)}" -p build/tidy "${@:-$PWD/(src|server)/}"
}
