#!/bin/sh
# Installs what is missing, builds Quillmark with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-sanitize"
"$top/scripts/install-deps.sh" --tests
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMARK_SANITIZE=ON \
    -DQUILLMARK_TESTS=ON -DQUILLMARK_BENCH=ON >/dev/null
cmake --build "$build"
# A short fuzzing run proves the fuzz targets build and find nothing quickly.
FUZZ_SECONDS=${FUZZ_SECONDS:-15} "$top/scripts/fuzz-smoke.sh"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure --timeout 600
