#!/usr/bin/env bash
# Starts the program, waits until its start-up is complete (the splash's
# third frame runs the second phase), asks it to quit as a window manager
# does (SIGTERM) and expects an orderly end with status 0 that reports the
# frames it ran. Waiting on the start-up's log line, not on a fixed time,
# keeps a slow start on a busy machine from ending the run before a frame.
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The trace reaches the console (not quiet), so the game's log lines can be
# waited for.
env -u S3E_QUIET "$@" --s3e:SysTrace=1 --s3e:SysTraceToConsole=1 >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 400); do
  grep -q "\[Game\] start-up complete" "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "\[Game\] start-up complete" "$log"; then
  echo "the program never completed its start-up"
  tail -n 20 "$log"
  kill -KILL "$pid" 2>/dev/null
  exit 1
fi
kill -TERM "$pid"
wait "$pid"
status=$?
echo "exit status $status"
# The frame report counts only after an orderly end.
[ "$status" -eq 0 ] && grep "s3eMain:" "$log"
exit "$status"
