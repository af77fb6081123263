#!/bin/sh
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a short while from the seeds
# in fuzz/corpus/. Exits non-zero when a target crashes, leaks or hits undefined behaviour; the
# input that did it is left in build-fuzz/findings/.
# Needs clang (Debian: clang) and libFuzzer's runtime (Debian: libclang-rt-14-dev).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-fuzz"
seconds="${FUZZ_SECONDS:-20}"
cxx="${FUZZ_CXX:-clang++}"

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "fuzz-smoke: $cxx not found (Debian package clang)" >&2
    exit 2
fi
probe=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-probe.XXXXXX")
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' \
    >"$probe/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
    >"$probe/log" 2>&1; then
    cat "$probe/log" >&2
    echo "fuzz-smoke: $cxx cannot link libFuzzer (Debian package libclang-rt-14-dev)" >&2
    exit 2
fi

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$cxx" -DQUILLMARK_FUZZ=ON -DQUILLMARK_TESTS=OFF \
    -DQUILLMARK_BENCH=OFF -DQUILLMARK_SANITIZE=OFF >/dev/null
targets="shell_link statement shortcut_files headless settings csv_export drop find_query chart_labels checks library export"
# shellcheck disable=SC2046
cmake --build "$build" --target $(printf 'fuzz_%s ' $targets)

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# Caches that system libraries keep for the life of the process are no leaks of ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$top/tests/support/lsan.supp}"
mkdir -p "$build/findings"
status=0
for target in $targets; do
    # New inputs go to a corpus in the build folder; the seeds in the source tree stay as they are.
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    echo "fuzz-smoke: fuzz_$target for $seconds s"
    if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$corpus" "$top/fuzz/corpus/$target"; then
        echo "fuzz-smoke: fuzz_$target found a fault; see $build/findings/" >&2
        status=1
    fi
done
exit $status
