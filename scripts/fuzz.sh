#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own, seeds each
# harness's corpus, replays the inputs that once failed, and fuzzes every
# harness for the given time, several at once. Not part of CI.
#
#   scripts/fuzz.sh [seconds] [harness...]     # default 60 s, every harness
#   scripts/fuzz.sh 0 [harness...]             # only replays the regressions
#
# Settings (environment):
#   FUZZ_JOBS        harnesses fuzzed at once (default: half the cores, 1..8)
#   FUZZ_BUILD_JOBS  compile jobs (default 4)
#   FUZZ_BUILD_DIR   build folder (default build-fuzz)
#   FUZZ_TIMEOUT     seconds one input may take before it counts as a hang (default 10)
#   FUZZ_RSS_MB      memory limit of one harness process (default 2048)
#
# A harness builds what it links and reads: save_reload and game_answers
# also build the rom tree (its card catalogue) in the build folder.
#
# Corpora live in <build>/corpus/<harness> and grow from run to run. Every
# finding is copied to fuzz/regressions/<harness>/ (commit it with the fix,
# or turn it into an ordinary test case); those inputs are replayed first
# on every run. Logs: <build>/logs/<harness>.log. Exit status 1 when
# anything failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
if ! [[ $seconds =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds] [harness...]" >&2
  exit 2
fi
cores=$(nproc)
default_jobs=$(( cores / 2 )); [ "$default_jobs" -lt 1 ] && default_jobs=1; [ "$default_jobs" -gt 8 ] && default_jobs=8
jobs=${FUZZ_JOBS:-$default_jobs}
build_jobs=${FUZZ_BUILD_JOBS:-4}
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
case $build in /*) ;; *) build=$root/$build ;; esac
timeout=${FUZZ_TIMEOUT:-10}
rss=${FUZZ_RSS_MB:-2048}

# ---- tools --------------------------------------------------------------
"$root/scripts/setup.sh" >/dev/null
fuzz_packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "fuzz: installing ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# ---- build --------------------------------------------------------------
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVURN_BUILD_FUZZ=ON -DVURN_BUILD_TESTS=OFF -DVURN_BUILD_BENCH=OFF >/dev/null
else
  cmake -S "$root" -B "$build" >/dev/null
fi
all=()
for source in "$root"/fuzz/*.cpp; do all+=("$(basename "$source" .cpp)"); done
if [ $# -gt 0 ]; then harnesses=("$@"); else harnesses=("${all[@]}"); fi
targets=()
for name in "${harnesses[@]}"; do
  [ -f "$root/fuzz/$name.cpp" ] || { echo "fuzz: no harness '$name' (have: ${all[*]})" >&2; exit 2; }
  targets+=("fuzz_$name")
done
# Only the harnesses asked for (and what they link) are built.
echo "fuzz: building the harnesses in $build"
cmake --build "$build" --target "${targets[@]}" --parallel "$build_jobs"

export S3E_QUIET=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/logs" "$build/findings" "$build/corpus" "$build/tmp"

# ---- seeds --------------------------------------------------------------
# Files of the shipped data and the tests' fixtures that suit a harness.
seed_files() {
  local patterns=()
  case $1 in
    config_yaml) patterns=('*.yaml') ;;
    config_json) patterns=('*.json') ;;
    config_xml) patterns=('*.xml') ;;
    template) patterns=('*.yaml' '*.json') ;;
    icf) patterns=('*.icf') ;;
    edit_buffer) patterns=('*.icf' '*.json') ;;
    card_loader)
      find "$root/data/Cards" "$root/game/tests/data/cards" -name '*.yaml' 2>/dev/null || true
      return 0 ;;
  esac
  local pattern
  for pattern in "${patterns[@]}"; do
    find "$root/data" "$root"/*/tests/data -type f -name "$pattern" 2>/dev/null || true
  done
}

seed() {
  local name=$1 corpus=$build/corpus/$1 generated=$build/tmp/seeds-$1
  mkdir -p "$corpus"
  rm -rf "$generated"
  # A harness whose inputs our own writers make best writes them itself.
  FUZZ_MAKE_SEEDS=$generated FUZZ_SOURCE_ROOT=$root TMPDIR=$build/tmp \
    "$build/fuzz/fuzz_$name" -runs=0 >/dev/null 2>&1 || true
  local file
  {
    seed_files "$name"
    if [ -d "$generated" ]; then find "$generated" -type f; fi
    if [ -d "$root/fuzz/seeds/$name" ]; then find "$root/fuzz/seeds/$name" -type f; fi
  } | while read -r file; do
    cp "$file" "$corpus/$(sha1sum "$file" | cut -c1-40)"
  done
  rm -rf "$generated"
}

# ---- one harness ----------------------------------------------------------
# Replays the saved regressions, then fuzzes; writes a one-line summary.
run() {
  local name=$1 binary=$build/fuzz/fuzz_$1 log=$build/logs/$1.log
  local findings=$build/findings/$1 regressions=$root/fuzz/regressions/$1
  local tmp=$build/tmp/$1
  rm -rf "$findings" "$tmp" "$build/logs/$name.summary"
  mkdir -p "$findings" "$tmp"
  : >"$log"

  # The signature of a failure: the first line that names it.
  signature_of() {
    grep -m1 -E 'SUMMARY: |fuzz invariant broken|ERROR: libFuzzer: (timeout|out-of-memory)' "$1" || echo unknown
  }
  rm -f "$findings.signatures" "$findings.list" "$findings.failing"
  local replayed=0 failed=0 input
  if [ -d "$regressions" ]; then
    for input in "$regressions"/*; do
      [ -f "$input" ] || continue
      replayed=$((replayed + 1))
      # (The subshell keeps the shell's "Aborted" note out of the output.)
      if ! (TMPDIR=$tmp "$binary" -timeout="$timeout" -rss_limit_mb="$rss" "$input" >"$tmp/run.log" 2>&1; exit $?) 2>/dev/null
      then
        failed=$((failed + 1))
        # Known already: fuzzing does not report it again.
        signature_of "$tmp/run.log" >>"$findings.signatures"
        echo "fuzz: $name still fails on regressions/$(basename "$input")" >>"$tmp/run.log"
        echo "    still failing: fuzz/regressions/$name/$(basename "$input"): $(signature_of "$tmp/run.log")" \
          >>"$findings.failing"
      fi
      cat "$tmp/run.log" >>"$log"
    done
  fi

  # A finding stops libFuzzer: start it again on the grown corpus until the
  # time is up. An input that failed leaves the corpus so that it is not
  # met again at once (corpus files are named by their SHA-1, like findings).
  local deadline=$(( $(date +%s) + seconds )) execs=0 starts=0 left artifact units signature
  while left=$(( deadline - $(date +%s) )); [ "$left" -gt 0 ] && [ "$starts" -lt 200 ]; do
    starts=$((starts + 1))
    (TMPDIR=$tmp "$binary" -max_total_time="$left" -timeout="$timeout" -rss_limit_mb="$rss" \
      -print_final_stats=1 -artifact_prefix="$findings/" "$build/corpus/$name" >"$tmp/run.log" 2>&1; exit $?) 2>/dev/null || true
    cat "$tmp/run.log" >>"$log"
    units=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$tmp/run.log" | tail -n1)
    execs=$(( execs + ${units:-0} ))
    artifact=$(sed -nE "s|.*Test unit written to $findings/[a-z-]+-([0-9a-f]{40}).*|\1|p" "$tmp/run.log" | tail -n1)
    [ -z "$artifact" ] && break
    rm -f "$build/corpus/$name/$artifact"
    # One input per kind of failure.
    signature=$(signature_of "$tmp/run.log")
    if grep -qxF -- "$signature" "$findings.signatures" 2>/dev/null; then
      rm -f "$findings"/*-"$artifact"
    else
      echo "$signature" >>"$findings.signatures"
      echo "$(ls "$findings"/*-"$artifact" | head -n1 | xargs basename): $signature" >>"$findings.list"
    fi
  done
  rm -rf "$tmp"

  local cov corp
  # (No coverage line when nothing was fuzzed: a run of 0 s.)
  cov=$({ grep -oE 'cov: [0-9]+' "$log" || true; } | tail -n1 | cut -d' ' -f2)
  corp=$(ls "$build/corpus/$name" | wc -l)
  local crash timeouts oom leak
  crash=$(find "$findings" -name 'crash-*' | wc -l)
  timeouts=$(find "$findings" -name 'timeout-*' | wc -l)
  oom=$(find "$findings" -name 'oom-*' | wc -l)
  leak=$(find "$findings" -name 'leak-*' | wc -l)
  if [ $((crash + timeouts + oom + leak)) -gt 0 ]; then
    mkdir -p "$regressions"
    cp "$findings"/* "$regressions"/
  fi
  printf '%-14s %12s execs  cov %6s  corpus %6s  crashes %3d  hangs %3d  ooms %3d  leaks %3d  regressions %d/%d failing\n' \
    "$name" "$execs" "${cov:-?}" "$corp" "$crash" "$timeouts" "$oom" "$leak" "$failed" "$replayed" \
    >"$build/logs/$name.summary"
}

echo "fuzz: seeding ${#harnesses[@]} corpora"
for name in "${harnesses[@]}"; do seed "$name"; done

echo "fuzz: ${#harnesses[@]} harnesses, $seconds s each, $jobs at once"
running=0
for name in "${harnesses[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run "$name" &
  running=$((running + 1))
done
wait || true

status=0
echo
for name in "${harnesses[@]}"; do
  if [ ! -f "$build/logs/$name.summary" ]; then
    echo "$name: the run ended early; see $build/logs/$name.log"
    status=1
    continue
  fi
  cat "$build/logs/$name.summary"
  if ! grep -q 'crashes   0  hangs   0  ooms   0  leaks   0  regressions 0/' "$build/logs/$name.summary"; then
    status=1
    if [ -f "$build/findings/$name.failing" ]; then cat "$build/findings/$name.failing"; fi
    if [ -f "$build/findings/$name.list" ]; then sed "s|^|    fuzz/regressions/$name/|" "$build/findings/$name.list"; fi
  fi
done
[ "$status" -eq 0 ] && echo "fuzz: no findings" ||
  echo "fuzz: findings above; logs in $build/logs, inputs in fuzz/regressions/<harness>/"
exit "$status"
