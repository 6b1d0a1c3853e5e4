#!/usr/bin/env bash
# campaign_dump on the data tree's campaign start list: four campaigns, every nation with its
# capital and its ruler at it, every castle with an owner, and nothing on the log (the integrity
# check finds nothing to mend). A filtered dump takes only the campaign asked for; a log appended
# to keeps its earlier lines.
#     campaign_dump_start_list.sh <campaign_dump> <datatree_build> <data folder>
set -euo pipefail
source "$(dirname "$0")/../support/built_tree.sh"
dump=$1
builder=$2
data=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
make_tree "$builder" "$data" "$folder/game"
list=$(find "$folder/game" -iname 'wrld_data_CampaignStartMasterList.ste' | head -1)
[[ -n "$list" ]] || { echo "no start list in the tree"; exit 1; }
cd "$folder/game"
"$dump" "$list" >"$folder/out.txt" 2>"$folder/err.txt" || { echo "campaign_dump failed"; cat "$folder/err.txt"; exit 1; }
cat "$folder/out.txt"
failed=0
fail() { echo "FAILED: $*"; failed=1; }
# What the log holds besides the lines that open and close it and the list reader's note of each
# campaign it takes through the index.
findings() { grep -v -e '^\*\+ Log file' -e '^[[:space:]]*$' -e '^Loading campaignid' -e '^Loaded campaignid' "$1" || true; }
[[ -n "$(findings "$folder/err.txt")" ]] && { fail "the log is not empty:"; cat "$folder/err.txt"; }
grep -q ": 4 campaigns$" "$folder/out.txt" || fail "not four campaigns"
for id in 0 1 2 3; do
    grep -q "^campaign $id " "$folder/out.txt" || fail "campaign $id missing"
done
nations=$(grep -c "^  nation " "$folder/out.txt" || true)
((nations >= 24)) || fail "$nations nations, fewer than six a campaign"
grep -E "^  nation .*(\(missing\)|\(none\)|\(nowhere\)|not at the capital)" "$folder/out.txt" && fail "a nation without its ruler at its capital"
grep -E "^  castle .* owner -1 " "$folder/out.txt" && fail "a castle of no nation"
"$dump" "$list" 2 >"$folder/one.txt" 2>"$folder/err.txt" || fail "the filtered dump failed"
grep -q ": 1 campaigns$" "$folder/one.txt" && grep -q "^campaign 2 " "$folder/one.txt" || fail "the filtered dump"
[[ -n "$(findings "$folder/err.txt")" ]] && fail "the filtered dump logged"
# A log the caller appends to keeps its earlier lines, and gets the dump's after them.
echo "an earlier line" >"$folder/appended.txt"
"$dump" "$list" 2 >/dev/null 2>>"$folder/appended.txt" || fail "the appending dump failed"
[[ "$(head -1 "$folder/appended.txt")" == "an earlier line" ]] || fail "the dump truncated the log it appends to"
grep -q "Log file closed" "$folder/appended.txt" || fail "the appended log holds nothing of the dump"
exit $failed
