#!/usr/bin/env bash
# Starts the program, lets it run frames, interrupts it as Ctrl+C does and
# expects an orderly end with status 0.
set -u
# Job control on: a background job of a script otherwise ignores SIGINT.
set -m
"$@" &
pid=$!
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "the program ended before it was interrupted (status $?)"
  exit 1
fi
kill -INT "$pid"
wait "$pid"
status=$?
echo "exit status $status"
exit "$status"
