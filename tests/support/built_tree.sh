# Sourced by the program's test scripts. make_tree <builder> <data folder> <game folder> makes the
# data tree in a fresh game folder with the builder. When the tree that the build made for the tests
# is named (GAME_BUILT_TREE, target built_tree), it is copied in first with its files' times: the
# builder then finds every file up to date and writes nothing, instead of painting the tree again.
# (The menu's window test still paints its own tree.)
make_tree() {
    if [[ -n "${GAME_BUILT_TREE:-}" && -f "$GAME_BUILT_TREE.stamp" ]]; then
        mkdir -p "$3"
        cp -a "$GAME_BUILT_TREE/." "$3/"
    fi
    "$1" "$2" "$3" >/dev/null
}
