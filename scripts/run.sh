#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
# Without a display: xvfb-run scripts/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build_dir=${BUILD_DIR:-$root/build}
exec "$build_dir/app/vurn" --s3e:RomPath="$build_dir/rom" "$@"
