#!/usr/bin/env bash
# Fails when a C++ source of the project is not laid out as .clang-format says, and names it.
# Lay them out with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
