#!/usr/bin/env bash
# Fails when a program of the models needs a library of the screens or the media: SDL, OpenGL or
# GLU, FFmpeg, FreeType, X11. The models stand on the headless base alone (see README, Development).
# Usage: check_headless_link.sh <program>
set -euo pipefail
program=${1:?usage: check_headless_link.sh <program>}
libraries=$(ldd "$program")
pattern='^\s*lib(SDL|GL|GLU|GLX|GLdispatch|OpenGL|EGL|X11|av[a-z]*|sw[a-z]*|freetype)[-.]'
forbidden=$(grep -E "$pattern" <<<"$libraries" || true)
if [[ -n "$forbidden" ]]; then
    echo "$program needs libraries the models must not link:"
    echo "$forbidden"
    exit 1
fi
echo "$program links no SDL, OpenGL, FFmpeg or FreeType"
