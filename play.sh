#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. --build-only stops short of starting.
set -euo pipefail
cd "$(dirname "$0")"

if [[ $# -gt 1 || ${1:---build-only} != --build-only ]]; then
    echo "usage: $0 [--build-only]" >&2
    exit 2
fi

tools/install-packages.sh
echo "==> Building"
cmake --preset release --log-level=WARNING
cmake --build --preset release
[[ $# -eq 1 ]] || exec build/bin/pellinwick
