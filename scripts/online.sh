#!/usr/bin/env bash
# Builds, starts vurn-testserver on a free port of 127.0.0.1 and the game
# against it (its account server and test certificate authority). With
# --second, a second game window joins, saving into a folder of its own so
# that both can sign in with different accounts. The server stops when the
# games have ended. Without a display: xvfb-run scripts/online.sh
#   scripts/online.sh [--second] [game options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
second=0
if [ "${1:-}" = "--second" ]; then
  second=1
  shift
fi
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/vurn-online-XXXXXX")
server_pid=
game_pids=()
stop() {
  for pid in "${game_pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  if [ -n "$server_pid" ]; then kill -TERM "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop EXIT INT TERM

"$build_dir/tools/testserver/vurn-testserver" --port 0 --ready-file "$work/ready.txt" \
  --certs "$build_dir/tools/testserver/certs" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 200); do
  [ -s "$work/ready.txt" ] && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/ready.txt" ] || { echo "vurn-testserver did not start; its log:" >&2; cat "$work/server.log" >&2; exit 1; }
base_url=$(sed -n 's/^base_url=//p' "$work/ready.txt")
ca=$(sed -n 's/^ca=//p' "$work/ready.txt")
echo "vurn-testserver at $base_url (log: $work/server.log)"

game=("$build_dir/app/vurn" --s3e:RomPath="$build_dir/rom" --NET:AccountServer="$base_url/vazoriviz.eva"
      --NET:TrustedCAFile="$ca")
if [ "$second" = 1 ]; then
  mkdir -p "$work/second"
  "${game[@]}" --s3e:RamPath="$work/second" "$@" &
  game_pids+=($!)
fi
"${game[@]}" "$@" &
game_pids+=($!)
status=0
for pid in "${game_pids[@]}"; do wait "$pid" || status=$?; done
game_pids=()
exit "$status"
