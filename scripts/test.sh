#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless with CTest.
# Extra arguments go to ctest (for example: scripts/test.sh -L engine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# The benchmark programs are left out of a new build folder: no test runs
# them, and they are a tenth of a build from scratch.
VURN_BUILD_BENCH=${VURN_BUILD_BENCH:-OFF} "$root/scripts/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null S3E_QUIET=1
cd "${BUILD_DIR:-$root/build}"

# The programs played at the table (label "table") draw for real in a
# virtual X server when xvfb-run is there, else run on the dummy driver.
if command -v xvfb-run >/dev/null; then
  "$root/scripts/ctest_run.sh" --parallel "$(nproc)" -LE table "$@"
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x800x24" \
    "$root/scripts/ctest_run.sh" --parallel 2 -L table "$@"
else
  "$root/scripts/ctest_run.sh" --parallel "$(nproc)" "$@"
fi
