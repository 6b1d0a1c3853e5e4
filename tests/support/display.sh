# Sourced by the window test scripts: the rule of tests/support/Display.h. Without a display a
# script skips (exit 77, which ctest reports as skipped), unless GAME_REQUIRE_DISPLAY is set (the
# test command sets it), where it fails.
need_display() {
    [[ -n "${DISPLAY:-}" ]] && return 0
    if [[ -n "${GAME_REQUIRE_DISPLAY:-}" && "${GAME_REQUIRE_DISPLAY}" != 0 ]]; then
        echo "no display (DISPLAY is not set) although GAME_REQUIRE_DISPLAY asks for one"
        exit 1
    fi
    echo "no display (scripts/test.sh starts a virtual one): skipped"
    exit 77
}
