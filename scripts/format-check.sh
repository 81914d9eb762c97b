#!/usr/bin/env bash
# Every C++ file of the repository as .clang-format lays it out, includes sorted; prints the
# files that are not and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
