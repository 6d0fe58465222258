#!/bin/bash
# Runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
# A test program that fails is run once more, so that one intermittent
# failure under the load of the others running beside it shows in the log
# without failing the run; a failure that comes again fails it.
ctest --test-dir build --output-on-failure -j "$(nproc)" --repeat until-pass:2
