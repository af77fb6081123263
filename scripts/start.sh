#!/bin/sh
# Installs what is missing, builds Quillmark and starts it with the given statement files.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMARK_TESTS=OFF >/dev/null
cmake --build "$top/build" --target quillmark
exec "$top/build/src/quillmark" "$@"
