#!/usr/bin/env bash
# browser.sh SITE TEST: one browser test file of the web page, run with node's
# test runner in the system's headless Chromium. SITE "-" runs a test that
# needs node alone. Skips (status 77) with the reason when something it needs
# is missing; CI installs all of it.
set -euo pipefail
site=$1 test=$2
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "skipped: $*"; exit 77; }
command -v node >/dev/null || skip "node is not installed (apt-get install nodejs)"
[ "$site" != - ] || exec node --test --test-reporter=tap "$here/$test"
chromium=${JEUVIE_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$chromium" ] || skip "chromium is not installed (apt-get install chromium)"
[ -d "$here/node_modules/playwright-core" ] || skip "the test packages are missing (npm ci --prefix web/test)"
[ -f "$site/jeuvie.wasm" ] || skip "the web site is not built in $site (emscripten missing? make web)"
export JEUVIE_CHROMIUM=$chromium JEUVIE_SITE=$site
exec node --test --test-reporter=tap "$here/$test"
