#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted by the repository's .clang-format; names the
# files that are not and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
# One clang-format for all files: it reports each misplaced line as FILE:LINE:COLUMN: error.
report="$(clang-format --dry-run -Werror "${sources[@]}" 2>&1)" && status=0 || status=$?
if [[ $status -ne 0 ]]; then
  echo "Not formatted by clang-format (fix with: clang-format -i FILE...):" >&2
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2 ||
    echo "$report" >&2
  exit 1
fi
echo "clang-format: ${#sources[@]} files formatted"
