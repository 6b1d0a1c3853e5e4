#!/usr/bin/env bash
# Runs the commands README.md and docs/ give, as a reader would type them in a fresh clone, so that a
# renamed program, option or file makes this test fail instead of the reader.
#   docs_commands.sh <source folder> <build folder> <built data tree>
# The commands run in a scratch folder where build/, data/, scripts/ and bench/ are the real ones and
# game/ is a copy of the data tree the build made (links to its files, so that nothing a command
# writes reaches the tree the other tests read). The cheap tool commands run as written; the ones
# that would take minutes or rebuild things (the play and test scripts, a forced data tree, the
# benchmarks, the fuzzing) are checked by their program answering --help, or by their script parsing.
set -uo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
tree=$(cd "$3" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ln -s "$build" "$scratch/build"
for f in data scripts bench tests .ci; do ln -s "$src/$f" "$scratch/$f"; done
cp -rs "$tree" "$scratch/game"

failures=0
checked=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# The commands of the indented code blocks, and the commands in `code spans` that start with a
# program of ours; spans with a <placeholder> are patterns, not commands.
extract_commands() {
    local file=$1
    awk '
        /^```/ { fenced = !fenced; next }
        fenced { next }
        /^    [^ -]/ && prev_blank_or_code { sub(/^    /, ""); print (code ? "block\t" : "start\t") $0; code = 1; next }
        { code = 0 }
        { prev_blank_or_code = ($0 ~ /^[[:space:]]*$/) }
        code { prev_blank_or_code = 1 }
    ' "$file"
    grep -o '`[^`]*`' "$file" | tr -d '`' | grep -E '^(\.\./)?(build/(tools|bench)/[a-z_]+ |scripts/[a-z_-]+\.(sh|py)|bench/[a-z_]+\.sh|xvfb-run |ctest |FUZZ_SECONDS=)' |
        grep -v '[<\[]' | sed 's/^/span\t/'
}

# Whether a target of the build exists (the list is read once; grep -q on a pipe would cut it short
# and fail the pipe).
targets=$(cmake --build "$build" --target help 2>/dev/null)
has_target() {
    grep -qE "^$1(:| )" <<<"$targets"
}

run_program() {
    local line=$1
    shift
    local program=$1
    shift
    if [[ ! -x "$program" ]]; then
        fail "$line: $program is not there"
        return
    fi
    # The benchmarks measure as soon as they start: that they are built is the check.
    [[ $(basename "$program") == bench_* ]] && return
    if ! "$program" --help >/dev/null 2>&1; then
        fail "$line: $program --help did not end with exit code 0"
        return
    fi
    case "$(basename "$program")" in
    datatree_build) return ;; # minutes of work: --help is the check
    esac
    local out
    if ! out=$(timeout 300 "$program" "$@" 2>&1); then
        fail "$line: ended with an error: $(echo "$out" | tail -3)"
    fi
}

check_command() {
    local line=$1
    # shellcheck disable=SC2206
    local words=($line)
    while [[ ${words[0]} == [A-Z_]*=* ]]; do words=("${words[@]:1}"); done
    local first=${words[0]}
    checked=$((checked + 1))
    case "$first" in
    cd) cd "${words[1]}" || fail "$line: no folder ${words[1]}" ;;
    cmake)
        local i
        for ((i = 0; i < ${#words[@]}; i++)); do
            if [[ ${words[i]} == --target ]]; then
                local t
                for t in "${words[@]:i+1}"; do
                    has_target "$t" || fail "$line: the build has no target $t"
                done
            fi
        done
        ;;
    git) ;;
    ctest)
        local listed
        listed=$(ctest --test-dir "$build" -N "${words[@]:1}" | grep -c 'Test *#') || true
        [[ $listed -gt 0 ]] || fail "$line: lists no test"
        ;;
    xvfb-run)
        local rest=("${words[@]:1}")
        while [[ ${#rest[@]} -gt 0 && ${rest[0]} == -* ]]; do
            [[ ${rest[0]} == -s ]] && rest=("${rest[@]:1}")
            rest=("${rest[@]:1}")
        done
        # The server's quoted arguments split into words; the program is the first path after them.
        while [[ ${#rest[@]} -gt 0 && ${rest[0]} != */* && ${rest[0]} != ctest ]]; do rest=("${rest[@]:1}"); done
        if [[ ${#rest[@]} -eq 0 ]]; then
            fail "$line: no program after xvfb-run"
        else check_command "${rest[*]}"; fi
        ;;
    scripts/*.sh | bench/*.sh | */scripts/*.sh)
        [[ -x "$first" ]] || fail "$line: $first is not an executable script"
        bash -n "$first" || fail "$line: $first does not parse"
        ;;
    scripts/*.py) [[ -f "$first" ]] || fail "$line: no $first" ;;
    */build/tools/* | build/tools/* | build/bench/* | */build/bench/*) run_program "$line" "${words[@]}" ;;
    *) fail "$line: a command this test does not know how to check" ;;
    esac
}

for doc in "$src/README.md" "$src"/docs/*.md; do
    name=${doc#"$src"/}
    cd "$scratch" || exit 1
    while IFS=$'\t' read -r kind line; do
        [[ -z "$line" ]] && continue
        # Each block and span starts at the top of the clone; within a block a cd holds.
        [[ $kind != block ]] && cd "$scratch"
        line=${line%%#*}
        line=${line%"${line##*[! ]}"}
        echo "$name: $line"
        check_command "$line"
    done < <(extract_commands "$doc")
done

echo "$checked commands checked, $failures failed"
[[ $failures -eq 0 ]]
