#!/usr/bin/env bash
# Every tool's command line: --help and -h print the usage on the standard output and end with 0;
# a wrong command line (an unknown option, a number that is not whole, a value out of range, an
# empty name, a missing argument) ends with 2 and a line on the error stream, before the tool
# reads or writes anything. A campaign list that is a folder, and a data folder that is not ours,
# end with 1 and a line, and the builder writes nothing.
#     tool_command_lines.sh <campaign_sim> <campaign_dump> <battle_run> <datatree_build>
#                           <options_print> <options_mark_help>
set -uo pipefail
declare -A tools=([campaign_sim]=$1 [campaign_dump]=$2 [battle_run]=$3 [datatree_build]=$4
                  [options_print]=$5 [options_mark_help]=$6)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
touch list.ste options.txt
failed=0
fail() { echo "FAILED: $*"; failed=1; }
for tool in "${!tools[@]}"; do
    for help in --help -h; do
        out=$("${tools[$tool]}" $help 2>err.txt)
        code=$?
        ((code == 0)) || fail "$tool $help: exit code $code"
        [[ $out == usage:* ]] || fail "$tool $help: no usage on the standard output: $out"
        [[ ! -s err.txt ]] || fail "$tool $help: wrote on the error stream"
    done
done
# tool|arguments, one case a line; every one is a wrong command line.
while IFS='|' read -r tool args; do
    [[ -z $tool || $tool == \#* ]] && continue
    eval "set -- $args"
    "${tools[$tool]}" "$@" >out.txt 2>err.txt
    code=$?
    ((code == 2)) || fail "$tool $args: exit code $code, not 2"
    [[ -s err.txt ]] || fail "$tool $args: no line says why"
done <<'CASES'
campaign_sim|
campaign_sim|list.ste --months abc
campaign_sim|list.ste --months 12abc
campaign_sim|list.ste --months -1
campaign_sim|list.ste --seed -5
campaign_sim|list.ste --seed 4294967296
campaign_sim|list.ste --campaign x
campaign_sim|list.ste --threads 3
campaign_sim|list.ste --edition Nowhere
campaign_sim|list.ste --save ""
campaign_sim|list.ste --months
campaign_sim|list.ste --frobnicate
campaign_sim|list.ste other.ste
campaign_dump|
campaign_dump|""
campaign_dump|list.ste abc
campaign_dump|list.ste 3x
campaign_dump|list.ste -2
battle_run|--setup a.bin --record ""
battle_run|--setup ""
battle_run|--setup a.bin --seed 1.5
battle_run|--setup a.bin --steps-per-pass 11
battle_run|--setup a.bin --frobnicate 1
battle_run|--setup
datatree_build|
datatree_build|data
datatree_build|data game --frobnicate
options_print|
options_print|a b
options_mark_help|options.txt
options_mark_help|options.txt abc
options_mark_help|options.txt 99999
CASES
# A campaign list that is a folder is not read.
"${tools[campaign_sim]}" / >out.txt 2>err.txt
code=$?
((code == 1)) || fail "campaign_sim /: exit code $code, not 1"
grep -q "not a file" err.txt || fail "campaign_sim /: no line says why"
# A data folder without our sources: nothing is written.
mkdir -p notdata
"${tools[datatree_build]}" notdata game >out.txt 2>err.txt
code=$?
((code == 1)) || fail "datatree_build on a foreign folder: exit code $code, not 1"
grep -q "nothing is written" err.txt || fail "datatree_build on a foreign folder: no line says why"
[[ ! -e game ]] || [[ -z "$(find game -type f)" ]] || fail "datatree_build wrote into the game folder"
"${tools[datatree_build]}" missing game >out.txt 2>err.txt
((${?} == 1)) || fail "datatree_build on a missing data folder: not 1"
[[ ! -e game ]] || [[ -z "$(find game -type f)" ]] || fail "datatree_build wrote into the game folder"
exit $failed
