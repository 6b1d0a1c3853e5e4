#!/usr/bin/env bash
# Checks that every C++ source of ours is formatted by the project's .clang-format; with --fix, formats them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
                                    'bench/*.cpp' 'bench/*.h')
if [[ "${1:-}" == "--fix" ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/format-check.$$; then
    grep -E '^[^ ].*: error:' /tmp/format-check.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    rm -f /tmp/format-check.$$
    echo "Run scripts/check-format.sh --fix"
    exit 1
fi
rm -f /tmp/format-check.$$
