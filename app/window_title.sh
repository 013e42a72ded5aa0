#!/usr/bin/env bash
# Starts the program in a window on a virtual X server and expects the
# window's title to be the one of its settings ("VURN"), as a window
# manager would read it. Skipped (status 77) without xvfb-run, xwininfo
# or xprop.
#
#   window_title.sh EXPECTED PROGRAM [ARGS...]
set -u
if [ "${1-}" = "--on-server" ]; then
  on_server=1
  shift
fi
expected=$1
shift
for tool in xvfb-run xwininfo xprop xauth; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

# Runs on the virtual server: the program in the background, its top-level
# windows polled until one carries a title (or the program ends, or a minute
# passes: a busy two-core machine may take long to open the window), then
# the program stopped.
probe() {
  local expected=$1
  shift
  local log
  log=$(mktemp)
  "$@" >"$log" 2>&1 &
  local pid=$! title="" window
  local deadline=$((SECONDS + 60)) ended=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || { ended=1; break; }
    for window in $(xwininfo -root -children 2>/dev/null | sed -nE 's/^ +(0x[0-9a-f]+) .*/\1/p'); do
      title=$(xprop -id "$window" WM_NAME 2>/dev/null | sed -nE 's/^WM_NAME\([^)]*\) = "(.*)"$/\1/p')
      [ -n "$title" ] && break 2
    done
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ "$title" = "$expected" ]; then
    echo "window title: $title"
    rm -f "$log"
    return 0
  fi
  echo "window title: '${title}' (expected '$expected')${ended:+; the program ended first}"
  echo "the program's last lines:"
  tail -n 20 "$log"
  rm -f "$log"
  return 1
}
if [ -n "${on_server-}" ]; then
  probe "$expected" "$@"
  exit
fi
# SDL picks the X11 driver on the server xvfb-run starts.
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-server "$expected" "$@"
