# shellcheck shell=bash
# Sourced by the compare-*.sh scripts. require_built PROGRAM... ends the script when a program
# of the build is missing. paired_runs RUNS FLOOR_NAME OURS_NAME runs the commands
# in the arrays floor and ours alternately, RUNS times each with output to /dev/null, so that a
# busy machine slows both alike; then prints the median wall time, CPU time and page faults of
# each, its peak memory, and the ratio of the median wall times. Needs GNU time (/usr/bin/time)
# and $work, a scratch folder.

# with_display SCRIPT ARGUMENT...: runs the script again under xvfb-run when there is no display.
with_display() {
    if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
        command -v xvfb-run > /dev/null || { echo "no display and no xvfb-run" >&2; exit 2; }
        exec xvfb-run -a "$@"
    fi
}

require_built() {
    local program
    for program in "$@"; do
        [[ -x $program ]] || { echo "missing $program (build with -DQUILLMARK_BENCH=ON)" >&2; exit 2; }
    done
}

# Wall time in microseconds, then CPU seconds (user, system), page faults and peak KiB.
timed_run() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%U %S %R %M' -o "$work/time" "$@" > /dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(cat "$work/time")"
}

# The median of one column of a file of runs.
median() {
    awk -v column="$2" '{ print $column }' "$1" | sort -g |
        awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

paired_runs() {
    local runs=$1 floor_name=$2 ours_name=$3 i side
    : > "$work/floor.runs"
    : > "$work/ours.runs"
    for ((i = 0; i < runs; i++)); do
        timed_run "${floor[@]}" >> "$work/floor.runs"
        timed_run "${ours[@]}" >> "$work/ours.runs"
    done
    for side in floor ours; do
        awk '{ print $2 + $3 }' "$work/$side.runs" > "$work/$side.cpu"
        local name=$floor_name
        [[ $side == ours ]] && name=$ours_name
        printf '%-30s %8.1f ms wall %6.0f ms CPU %7d page faults %8d KiB peak\n' "$name" \
            "$(median "$work/$side.runs" 1 | awk '{ print $1 / 1000 }')" \
            "$(median "$work/$side.cpu" 1 | awk '{ print $1 * 1000 }')" \
            "$(median "$work/$side.runs" 4)" \
            "$(awk '$5 > peak { peak = $5 } END { print peak }' "$work/$side.runs")"
    done
    awk -v f="$(median "$work/floor.runs" 1)" -v o="$(median "$work/ours.runs" 1)" \
        'BEGIN { printf "ratio of the median wall times: %.2f x the floor\n", o / f }'
}
