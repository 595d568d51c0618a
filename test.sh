#!/usr/bin/env bash
# Installs what is missing, builds, checks the formatting and runs all tests under the sanitizers.
# Arguments go to ctest:  ./test.sh -R Checkup
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh --test
./play.sh --build-only

echo "==> Checking the formatting"
find Classes desktop engine tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

echo "==> Building the tests"
cmake --preset dev --log-level=WARNING
cmake --build --preset dev

echo "==> Testing"
ctest --preset dev --parallel "$(nproc)" "$@"
