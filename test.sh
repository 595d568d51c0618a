#!/usr/bin/env bash
# Installs what is missing, builds, checks formatting and lint, and runs all tests under the sanitizers.
# Arguments go to ctest, and skip the lint:  ./test.sh -R Checkup
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh --test
./play.sh --build-only

echo "==> Checking the formatting"
find Classes desktop engine tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

echo "==> Building the tests"
cmake --preset dev --log-level=WARNING
cmake --build --preset dev
cmake --preset long --log-level=WARNING
cmake --build --preset long

if (($# == 0)); then
    echo "==> Linting"
    tools/lint.py build/dev
fi

echo "==> Testing"
ctest --preset dev --parallel "$(nproc)" "$@"
