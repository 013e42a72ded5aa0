#!/usr/bin/env bash
# Building the program alone (what scripts/run.sh builds) makes every data
# target it reads at run time and links no test program or benchmark.
# Usage: run_target.sh NINJA BUILD_DIR PROGRAM DATA_TARGET...
set -uo pipefail
ninja=$1 build=$2 program=$3
shift 3
commands=$("$ninja" -C "$build" -t commands "$program") || exit 1
fail=0
for target in "$@"; do
  last=$("$ninja" -C "$build" -t commands "$target" | tail -n 1)
  if [ -z "$last" ] || ! grep -qxF -- "$last" <<<"$commands"; then
    echo "building $program does not make $target"
    fail=1
  fi
done
if grep -qE -- '-o [^ ]*/(tests|bench)/' <<<"$commands"; then
  echo "building $program links a test program or a benchmark"
  fail=1
fi
[ $fail -eq 0 ] && echo "building $program makes its data: $*"
exit $fail
