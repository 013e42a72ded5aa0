#!/usr/bin/env bash
# Starts the program, lets it run frames, interrupts it as Ctrl+C does and
# expects an orderly end with status 0.
set -u
# Job control on: a background job of a script otherwise ignores SIGINT.
set -m
"$@" &
pid=$!
# Interrupt only once the program catches SIGINT (SDL installs its handler
# during start-up); on a loaded machine that can take well over a second.
catches_sigint() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> 1) & 1 ))
}
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || break
  catches_sigint && break
  sleep 0.1
done
sleep 0.5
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
