#!/usr/bin/env bash
# build.sh SOURCE: builds the web site once for the browser tests (make web),
# or skips (status 77) when emscripten is missing.
set -euo pipefail
command -v emcc >/dev/null || { echo "skipped: emscripten is not installed (apt-get install emscripten)"; exit 77; }
# Not the jobserver of a make that runs the tests: this make has its own.
exec env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$1" web JOBS="${JOBS:-6}"
