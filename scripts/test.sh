#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless with CTest.
# Extra arguments go to ctest (for example: scripts/test.sh -L engine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null S3E_QUIET=1
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "$(nproc)" "$@"
