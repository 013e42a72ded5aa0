#!/usr/bin/env bash
# Plays the whole matrix of computer-only games through vurn-headless:
# 2 to 4 players x levels 0 to 3 x both colonisation variants x 3 seeds,
# then prints one table row per game and exits 1 when any game did not end
# cleanly. Builds vurn-headless first when it is missing.
#   SOAK_JOBS=3 scripts/soak.sh        # games run at once (default 1)
#   SOAK_SEEDS="1 2 3" SOAK_LEVELS="0 1" SOAK_PLAYERS="4" scripts/soak.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
tool=$build_dir/app/headless/vurn-headless
if [ ! -x "$tool" ]; then
  "$root/scripts/build.sh" >/dev/null
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null S3E_QUIET=1
players=${SOAK_PLAYERS:-"2 3 4"}
levels=${SOAK_LEVELS:-"0 1 2 3"}
seeds=${SOAK_SEEDS:-"1 2 3"}
jobs=${SOAK_JOBS:-1}
out=$(mktemp -d /tmp/vurn-soak-XXXXXX)
trap 'rm -rf "$out"' EXIT

# One game: its row goes to a file of its own, named so that the files sort
# in the order of the matrix.
play() {
  local p=$1 l=$2 variant=$3 s=$4
  local extra=()
  [ "$variant" = single ] && extra=(--single-round-colonisation)
  local file="$out/$p-$l-$variant-$(printf '%08d' "$s")"
  local line rc=0
  line=$("$tool" --players "$p" --level "$l" --seed "$s" --games 1 "${extra[@]}" \
           --s3e:RomPath="$build_dir/rom" --s3e:RamPath="$file.ram" 2>"$file.err") || rc=$?
  rm -rf "$file.ram"
  printf '%s\n' "$line" >"$file.out"
  echo "$rc" >"$file.rc"
}
export -f play
export tool build_dir out

for p in $players; do for l in $levels; do for v in multi single; do for s in $seeds; do
  echo "$p $l $v $s"
done; done; done; done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2" | head -n 1; }

failed=0
printf '%-7s %-5s %-13s %-10s %-6s %-7s %-15s %-9s %8s\n' players level variant seed rounds events cultures result seconds
for rcfile in $(ls "$out"/*.rc | sort); do
  base=${rcfile%.rc}
  IFS=- read -r p l v s <<<"$(basename "$base")"
  line=$(head -n 1 "$base.out")
  rc=$(cat "$rcfile")
  result=$(field result "$line")
  [ -z "$result" ] && result="exit $rc"
  [ "$rc" != 0 ] && [ "$result" = finished ] && result=inconsistent
  [ "$rc" != 0 ] && failed=$((failed + 1))
  variant=$([ "$v" = single ] && echo single-round || echo multi-round)
  printf '%-7s %-5s %-13s %-10s %-6s %-7s %-15s %-9s %8s\n' "$p" "$l" "$variant" "$((10#$s))" \
    "$(field rounds "$line")" "$(field events "$line")" "$(field culture "$line")" "$result" "$(field seconds "$line")"
  # Why a game failed: the lines after its row.
  if [ "$rc" != 0 ]; then tail -n +2 "$base.out" | head -n 5 | sed 's/^/        /'; fi
done
echo "games: $(ls "$out"/*.rc | wc -l), not clean: $failed"
[ "$failed" = 0 ]
