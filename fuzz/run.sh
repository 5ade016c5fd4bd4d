#!/usr/bin/env bash
# Fuzzes the readers: fuzz/run.sh SECONDS TARGET... (all targets when none is named).
# Needs the clang build:
#   CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
#       -DBRINEHOOK_FUZZ=ON -DBRINEHOOK_TESTS=OFF -DBRINEHOOK_BENCH=OFF
#   cmake --build build/fuzz --target fuzz_levels ...
# and a normal build for the generated animation files (build/debug/assets). Each target runs
# one process; the seeds are the shipped files plus the kept inputs of fuzz/corpus/<target>/.
# New crashes land in build/fuzz/findings/<target>/; copy the input into fuzz/corpus/<target>/
# once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(sequences levels island_positions language skeleton atlas
    settings store preload picture steps recording)
assets=${BRINEHOOK_ASSET_DIR:-build/debug/assets}
work=build/fuzz/work

seed() {
    local target=$1 dir=$work/$1/seeds
    mkdir -p "$dir"
    cp fuzz/corpus/"$target"/* "$dir"/ 2>/dev/null || true
    case $target in
        sequences) cp assets/conf/Sequences.csv "$dir"/ ;;
        levels) cp assets/conf/Levels.csv "$dir"/ ;;
        island_positions) cp assets/conf/IslandPositions.csv "$dir"/ ;;
        language) cp assets/texts/strings.*.txt "$dir"/ ;;
        skeleton) cp "$assets"/animations/*_ske.json "$dir"/ ;;
        atlas) cp "$assets"/animations/*_tex.json "$dir"/ ;;
        store) cp assets/conf/StoreInfo.csv "$dir"/ ;;
        preload) cp assets/conf/Images.txt assets/conf/Sounds.txt "$dir"/ ;;
        picture) cp tests/fixtures/pictures/*.png "$assets"/images/UI/Next.png "$dir"/ ;;
    esac
}

max_len() {
    case $1 in
        skeleton | atlas) echo 16384 ;;
        settings) echo 8192 ;;
        picture) echo 65536 ;;
        steps) echo 1024 ;;
        recording) echo 65536 ;;
        preload) echo 8192 ;;
        *) echo 4096 ;;
    esac
}

pids=()
for target in "${targets[@]}"; do
    seed "$target"
    mkdir -p "$work/$target/corpus" "build/fuzz/findings/$target"
    build/fuzz/fuzz/fuzz_"$target" "$work/$target/corpus" "$work/$target/seeds" \
        -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10 \
        -rss_limit_mb=2048 -close_fd_mask=2 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/findings/$target/" >"$work/$target/log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
