#!/usr/bin/env bash
# Formats every source file; with --check it only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -exec clang-format "${mode[@]}" {} +
