#!/usr/bin/env bash
# The fuzzing kit: builds the fuzz targets of fuzz/ with clang, libFuzzer, ASan and UBSan in
# build-fuzz, then
#   scripts/fuzz.sh regress             runs every target once over each file of its corpus
#                                       (fuzz/corpus/<name>) and fails on any finding;
#   scripts/fuzz.sh SECONDS [--merge]   fuzzes each target for SECONDS, two at a time, in a
#                                       scratch corpus (build-fuzz/scratch), and prints how many
#                                       inputs ran and what was found (build-fuzz/findings).
#                                       --merge adds the inputs that reach new code to
#                                       fuzz/corpus afterwards.
# FUZZ_TARGETS="decimal inifile" limits either to those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:?usage: scripts/fuzz.sh regress | SECONDS [--merge]}
merge=${2:-}
build=build-fuzz
compiler=${FUZZ_CXX:-clang++-14}

cmake -S . -B "$build" -G Ninja -DROTAVIA_FUZZ=ON -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

targets=${FUZZ_TARGETS:-$(cd fuzz && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

if [ "$mode" = regress ]; then
    for t in $targets; do
        files=(fuzz/corpus/"$t"/*)
        if ! "$build/bin/fuzz_$t" "${files[@]}" >"$build/regress-$t.log" 2>&1; then
            cat "$build/regress-$t.log" >&2
            echo "fuzz_$t: a corpus input fails (log: $build/regress-$t.log)" >&2
            exit 1
        fi
    done
    echo "fuzz corpora: $(echo $targets | wc -w) passed, 0 failed"
    exit 0
fi

[[ "$mode" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh regress | SECONDS [--merge]" >&2; exit 2; }

run_one() { # target seconds build
    local t=$1 seconds=$2 build=$3
    rm -rf "$build/findings/$t"
    mkdir -p "$build/scratch/$t" "$build/findings/$t"
    # Fork mode goes on after a finding, saving each; new inputs go to the scratch folder
    # only, the repository's corpus is read.
    "$build/bin/fuzz_$t" -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$build/findings/$t/" \
        "$build/scratch/$t" "fuzz/corpus/$t" >"$build/findings/$t.log" 2>&1 || true
}
export -f run_one
printf '%s\n' $targets | xargs -P 2 -I{} bash -c 'run_one "$@"' _ {} "$mode" "$build"

printf '%-18s %12s %9s\n' target inputs findings
for t in $targets; do
    runs=$(grep -oE '^#[0-9]+' "$build/findings/$t.log" | tail -1 | tr -d '#')
    printf '%-18s %12s %9s\n' "fuzz_$t" "${runs:-0}" "$(find "$build/findings/$t" -type f | wc -l)"
done
# What the findings were: each input run again for its message, each kind once with how often
# it came, numbers left out.
for t in $targets; do
    [ -n "$(ls -A "$build/findings/$t")" ] || continue
    echo "fuzz_$t (inputs in $build/findings/$t):"
    for f in "$build/findings/$t"/*; do
        log=$("$build/bin/fuzz_$t" "$f" 2>&1 || true)
        grep -m 1 -oE 'broken: .*|runtime error: .*|ERROR: (Address|Leak)Sanitizer: [a-z-]+|ERROR: libFuzzer: [a-z-]+' <<<"$log" ||
            echo "passes when run again"
    done | sed -E 's/0x[0-9a-f]+|[0-9]+/N/g' | sort | uniq -c | sort -rn | sed 's/^/  /'
done
if [ "$merge" = --merge ]; then
    for t in $targets; do
        "$build/bin/fuzz_$t" -merge=1 "fuzz/corpus/$t" "$build/scratch/$t" >/dev/null 2>&1
    done
fi
