#!/usr/bin/env bash
# Loads the optimised game library into a Java host under -Xcheck:jni: first a whole host, then a broken one.
# usage: run.sh JAVA JAVAC RESOURCES
set -euo pipefail
cd "$(dirname "$0")/../.."
java=$1 javac=$2 resources=$3

cmake --preset release --log-level=WARNING
cmake --build --preset release --target jvm_driver
tracker=$(sed -n 's/^PELLINWICK_TRACKER_ID:STRING=//p' build/CMakeCache.txt)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check() {
    echo "==> The $1 host"
    "$java" -Xcheck:jni -cp "$scratch/classes" check.HostTest "$1" "$PWD/build/lib/libjvm_driver.so" \
        "$PWD/build/lib/libpellinwick.so" "$resources" "$scratch/$1" "$tracker" 2>&1 | tee "$scratch/output"
    if grep -qi warning "$scratch/output"; then exit 1; fi
}

find tests/jvm/check tests/jvm/host -name '*.java' -exec "$javac" -d "$scratch/classes" {} +
check whole

rm "$scratch/classes/org/hollowmere/lib/HollowmereGoogleAnalytics.class"
find tests/jvm/broken -name '*.java' -exec "$javac" -cp "$scratch/classes" -d "$scratch/classes" {} +
check broken
