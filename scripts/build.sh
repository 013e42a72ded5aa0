#!/usr/bin/env bash
# Configures and builds the project into build/ (shared by run.sh and test.sh).
# A new build folder is configured with the benchmark programs unless
# VURN_BUILD_BENCH=OFF is in the environment (scripts/test.sh sets it: no
# test runs them); an existing folder keeps what it was configured with.
# VURN_BUILD_TARGET names one target to build instead of everything
# (scripts/run.sh builds the program, which brings its data along).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVURN_BUILD_BENCH="${VURN_BUILD_BENCH:-ON}" "$@"
else
  cmake -S "$root" -B "$build_dir" "$@" >/dev/null
fi
targets=()
if [ -n "${VURN_BUILD_TARGET:-}" ]; then targets=(--target "$VURN_BUILD_TARGET"); fi
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
