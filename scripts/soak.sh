#!/usr/bin/env bash
# Plays the whole matrix of computer-only games through vurn-headless:
# 2 to 4 players x levels 0 to 3 x both colonisation variants x 3 seeds,
# then prints one table row per game, the share of first places by seat for
# each table size, and exits 1 when any game did not end cleanly. Builds
# vurn-headless first when it is missing.
#   SOAK_JOBS=3 scripts/soak.sh        # games run at once (default 1)
#   SOAK_SEEDS="1 2 3" SOAK_LEVELS="0 1" SOAK_PLAYERS="4" scripts/soak.sh
#
# With --ladder it measures the levels' strength instead: each level against
# the one below it (and the strongest search, level 2, against the weakest,
# level 0), two-player games with every seed played twice, seats swapped,
# and prints the stronger level's share of the wins (a shared first place
# counts half) with its 95 % interval (Wilson). Level 3, the training
# opponent, searches as level 0 does.
#   SOAK_JOBS=4 scripts/soak.sh --ladder
#   SOAK_LADDER_GAMES=40 SOAK_LADDER_PAIRS="2:1" SOAK_FIRST_SEED=1 scripts/soak.sh --ladder
set -euo pipefail
mode=matrix
case "${1:-}" in
  --ladder) mode=ladder ;;
  "") ;;
  *) echo "usage: scripts/soak.sh [--ladder]" >&2; exit 2 ;;
esac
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
# in the order of the matrix. The levels are one for every seat ("2") or one
# per seat ("2,1").
play() {
  local p=$1 l=$2 variant=$3 s=$4
  local extra=()
  [ "$variant" = single ] && extra=(--single-round-colonisation)
  local levels=(--level "$l")
  [[ "$l" == *,* ]] && levels=(--levels "$l")
  local file="$out/$p-${l//,/_}-$variant-$(printf '%08d' "$s")"
  local line rc=0
  line=$("$tool" --players "$p" "${levels[@]}" --seed "$s" --games 1 "${extra[@]}" \
           --s3e:RomPath="$build_dir/rom" --s3e:RamPath="$file.ram" 2>"$file.err") || rc=$?
  rm -rf "$file.ram"
  # The game's row and what follows it, without the platform's start-up lines.
  sed -n '/^game /,$p' <<<"$line" >"$file.out"
  echo "$rc" >"$file.rc"
}
export -f play
export tool build_dir out

field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2" | head -n 1; }

if [ "$mode" = ladder ]; then
  pairs=${SOAK_LADDER_PAIRS:-"1:0 2:1 3:2 2:0"}
  games=${SOAK_LADDER_GAMES:-200}
  first=${SOAK_FIRST_SEED:-1}
  for pair in $pairs; do
    for ((s = first; s < first + (games + 1) / 2; s++)); do
      echo "2 ${pair%:*},${pair#*:} multi $s"
      echo "2 ${pair#*:},${pair%:*} multi $s"
    done
  done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _
  failed=0
  echo "ladder: two-player games, every seed with seats swapped; the stronger level's share of the wins"
  for pair in $pairs; do
    hi=${pair%:*} lo=${pair#*:}
    wins=0 ties=0 counted=0 broken=0
    for rcfile in "$out"/2-${hi}_${lo}-*.rc "$out"/2-${lo}_${hi}-*.rc; do
      [ -e "$rcfile" ] || continue
      line=$(head -n 1 "${rcfile%.rc}.out")
      if [ "$(cat "$rcfile")" != 0 ] || [ "$(field result "$line")" != finished ]; then
        broken=$((broken + 1))
        continue
      fi
      IFS=, read -r first_place second_place <<<"$(field place "$line")"
      # The stronger level's seat: first in the file's name or second.
      if [[ "$rcfile" == */2-${hi}_${lo}-* ]]; then own=$first_place other=$second_place
      else own=$second_place other=$first_place; fi
      counted=$((counted + 1))
      if [ "$own" = 1 ] && [ "$other" = 1 ]; then ties=$((ties + 1))
      elif [ "$own" = 1 ]; then wins=$((wins + 1)); fi
    done
    failed=$((failed + broken))
    awk -v hi="$hi" -v lo="$lo" -v w="$wins" -v t="$ties" -v n="$counted" -v b="$broken" 'BEGIN {
      if (n == 0) { printf "level %s against level %s: no finished game (%d not clean)\n", hi, lo, b; exit }
      p = (w + t / 2) / n; z = 1.959964
      centre = (p + z * z / (2 * n)) / (1 + z * z / n)
      half = z * sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
      printf "level %s against level %s: %d games, %d won, %d shared, share %.1f %% (95 %% interval %.1f-%.1f %%)%s\n",
             hi, lo, n, w, t, 100 * p, 100 * (centre - half), 100 * (centre + half),
             b ? sprintf(", %d not clean", b) : ""
    }'
  done
  [ "$failed" = 0 ]
  exit
fi

for p in $players; do for l in $levels; do for v in multi single; do for s in $seeds; do
  echo "$p $l $v $s"
done; done; done; done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

failed=0
places_file="$out/places"
: >"$places_file"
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
  [ "$result" = finished ] && echo "$p $(field place "$line")" >>"$places_file"
  # Why a game failed: the lines after its row.
  if [ "$rc" != 0 ]; then tail -n +2 "$base.out" | head -n 5 | sed 's/^/        /'; fi
done
echo "games: $(ls "$out"/*.rc | wc -l), not clean: $failed"

# First places by seat, per table size, over the finished games with a single
# winner; p is the chance of a spread at least this uneven if every seat had
# an even share (chi-square test, 1 to 3 degrees of freedom).
awk '
  function erfc(x,   t) {  # Abramowitz and Stegun 7.1.26, error below 1.5e-7
    t = 1 / (1 + 0.3275911 * x)
    return t * (0.254829592 + t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 + t * 1.061405429)))) * exp(-x * x)
  }
  function pvalue(chi, df) {
    if (df == 1) return erfc(sqrt(chi / 2))
    if (df == 2) return exp(-chi / 2)
    return erfc(sqrt(chi / 2)) + sqrt(2 * chi / 3.141592653589793) * exp(-chi / 2)
  }
  {
    n = split($2, place, ",")
    winners = 0
    for (i = 1; i <= n; i++) if (place[i] == "1") { winners++; seat = i - 1 }
    if (winners != 1) { ties[$1]++; next }
    games[$1]++
    wins[$1, seat]++
  }
  END {
    for (p = 2; p <= 4; p++) {
      if (!games[p] && !ties[p]) continue
      line = sprintf("first places, %d players, %d games with one winner (%d shared):", p, games[p], ties[p])
      chi = 0
      for (s = 0; s < p; s++) {
        w = wins[p, s] + 0
        line = line sprintf(" seat %d %d (%.1f %%)", s, w, games[p] ? 100 * w / games[p] : 0)
        if (games[p]) chi += (w - games[p] / p) ^ 2 / (games[p] / p)
      }
      if (games[p]) line = line sprintf(", p = %.4f", pvalue(chi, p - 1))
      print line
    }
  }' "$places_file"
[ "$failed" = 0 ]
