#!/usr/bin/env bash
# Starts the program in a window on a virtual X server and reads the title
# of the program's window as a window manager would: the window is made
# without one, so "-" (no title) is what the test expects. Skipped
# (status 77) without xvfb-run, xwininfo or xprop.
#
#   window_title.sh EXPECTED PROGRAM [ARGS...]    (EXPECTED "-": no title)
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

# The title of a window: its WM_NAME, or "-" when it has none.
title_of() {
  local name
  name=$(xprop -id "$1" WM_NAME 2>/dev/null | sed -nE 's/^WM_NAME\([^)]*\) = "(.*)"$/\1/p')
  echo "${name:--}"
}

# Runs on the virtual server: the program in the background, its top-level
# windows polled until one of its own is on screen (or the program ends, or
# a minute passes: a busy two-core machine may take long to open the
# window), then the program stopped.
probe() {
  local expected=$1
  shift
  local log
  log=$(mktemp)
  "$@" >"$log" 2>&1 &
  local pid=$! title="" window owner
  local deadline=$((SECONDS + 60)) ended=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || { ended=1; break; }
    for window in $(xwininfo -root -children 2>/dev/null | sed -nE 's/^ +(0x[0-9a-f]+) .*/\1/p'); do
      owner=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | sed -nE 's/^_NET_WM_PID\([^)]*\) = ([0-9]+)$/\1/p')
      [ "$owner" = "$pid" ] || continue
      xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable" || continue
      title=$(title_of "$window")
      break 2
    done
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -n "$title" ] && [ "$title" = "$expected" ]; then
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
