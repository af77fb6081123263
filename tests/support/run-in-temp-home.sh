#!/bin/sh
# Runs a test with a private HOME, XDG folders and temporary folder, removed afterwards.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-test.XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/tmp"
chmod 700 "$home/runtime"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" "$@"
