#!/bin/sh
# The CTest fixture "testserver": start one vurn-testserver for the run, or
# stop the one its ready file names.
#   fixture.sh start|stop SERVER READY_FILE LOG_FILE
set -u
action=$1 server=$2 ready=$3 log=$4

# The server's pid, only while that process is still the server.
pid_of_ready() {
    pid=$(sed -n 's/^pid=//p' "$ready" 2>/dev/null)
    if [ -n "$pid" ] && [ "$(cat /proc/"$pid"/comm 2>/dev/null)" = "vurn-testserver" ]; then
        echo "$pid"
    fi
}

# Running, not a zombie waiting for a parent that does not reap it.
alive() {
    [ -r /proc/"$1"/stat ] && ! grep -q '^[0-9]* ([^)]*) Z' /proc/"$1"/stat 2>/dev/null
}

case $action in
start)
    mkdir -p "$(dirname "$ready")"
    old=$(pid_of_ready)
    [ -z "$old" ] || kill -TERM "$old" 2>/dev/null
    rm -f "$ready"
    # Detached from CTest's pipes, so the setup test can end.
    "$server" --port 0 --ready-file "$ready" </dev/null >"$log" 2>&1 &
    i=0
    while [ ! -s "$ready" ]; do
        if [ $i -ge 200 ] || ! alive $!; then
            echo "vurn-testserver did not start; its log:" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.05
        i=$((i + 1))
    done
    cat "$ready"
    ;;
stop)
    pid=$(pid_of_ready)
    [ -n "$pid" ] || exit 0
    kill -TERM "$pid" 2>/dev/null || exit 0
    i=0
    while alive "$pid" && [ $i -lt 100 ]; do
        sleep 0.05
        i=$((i + 1))
    done
    rm -f "$ready"
    echo "vurn-testserver log:"
    tail -n 20 "$log"
    ;;
esac
