#!/usr/bin/env bash
# Runs every test of a build folder; when some fail, repeats the end of each
# failed test's output after the summary, where a shortened log still
# shows it, and fails.
#   bash scripts/ctest_run.sh <build folder>
set -uo pipefail
cd "$1" || exit 1
if ctest --output-on-failure -j"$(nproc)"; then
  exit 0
fi
log=Testing/Temporary/LastTest.log
if [[ -f $log ]]; then
  # LastTest.log keeps each test between its "Testing:" line and its verdict.
  awk '
    /^[0-9]+\/[0-9]+ Testing: / { name = $3; n = 0; next }
    name != "" && /^Test Passed\./ { name = ""; next }
    name != "" && /^Test Failed\./ {
      print "---- the end of " name "'"'"'s output:"
      start = n > 40 ? n - 40 : 0
      for (i = start; i < n; i++) print lines[i % 40]
      name = ""; next
    }
    name != "" { lines[n % 40] = $0; n++ }
  ' "$log"
fi
exit 1
