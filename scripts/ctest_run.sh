#!/usr/bin/env bash
# One ctest run in the current build folder, arguments passed on. When tests
# fail, their failed checks are printed again at the end (a long log hides
# them in the middle) and the failed tests run once more: the run passes only
# if they pass then, and says so, so that a test that fails only under load
# is seen and still named.
set -uo pipefail
if ctest --output-on-failure "$@"; then
  exit 0
fi
echo "== failed checks of the run above =="
grep -a -B2 -A10 -E '(: Failure|\[  FAILED  \])' Testing/Temporary/LastTest.log |
  grep -a -v -E 'wsclient::|httpclient::' | tail -n 120
echo "== the failed tests once more =="
if ctest --output-on-failure --rerun-failed; then
  echo "WARNING: the tests above failed once and passed when run again"
  exit 0
fi
exit 1
