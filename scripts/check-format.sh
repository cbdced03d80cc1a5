#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it (style in .clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
