#!/bin/bash
# Measures over 20 calls at the fastest speed (5 s) how far each call comes
# from one period after the last, the first after Start Game or Continue and
# the later ones apart. Not a test: it takes about two minutes, and the
# figures vary by machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
QT_QPA_PLATFORM=offscreen build/tests/caller/caller_bench
