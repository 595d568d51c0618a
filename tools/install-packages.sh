#!/usr/bin/env bash
# Installs what is missing of packages.txt; with --test, also what only the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --test ]]; then section='/^\[test\]/d'; else section='/^\[test\]/,$d'; fi

missing=()
for package in $(sed -e 's/#.*//' -e "$section" packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "==> Installing ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
((EUID == 0)) || apt=(sudo "${apt[@]}")
"${apt[@]}" update
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
