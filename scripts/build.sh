#!/usr/bin/env bash
# Installs what is missing and builds the given targets, or all, optimised into build/.
# Warnings are errors when CI is set.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake -S . -B build -G Ninja --log-level=WARNING -DZEMBROLIN_WERROR="${CI:-OFF}" >/dev/null
cmake --build build --target "${@:-all}"
