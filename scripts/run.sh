#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it in
# a window.
# Without a display: xvfb-run scripts/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Only the program and the data it reads (its target brings them along):
# the tests and benchmarks are scripts/test.sh's and scripts/build.sh's.
# A new build folder leaves the benchmarks out, as scripts/test.sh does.
VURN_BUILD_TARGET=vurn VURN_BUILD_BENCH=${VURN_BUILD_BENCH:-OFF} "$root/scripts/build.sh"
build_dir=${BUILD_DIR:-$root/build}
exec "$build_dir/app/vurn" --s3e:RomPath="$build_dir/rom" "$@"
