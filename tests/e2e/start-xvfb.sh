# shellcheck shell=sh
# Sourced: starts Xvfb on a free display of the given size, sets display to its number and
# server to its process, and waits until it listens; exits 2 when it does not.
start_xvfb() {
    # Xvfb refuses a display number in use.
    for display in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
    done
    Xvfb ":$display" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # read by the caller
    server=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$display" ] && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on :$display"
    exit 2
}
