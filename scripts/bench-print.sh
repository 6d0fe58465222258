#!/bin/bash
# Times a batch of 100 bingo sheets printed to a PDF file through the real
# printer path, and gives the file's size and the longest wait of the event
# loop for a turn meanwhile. Where ReportLab is installed (python3-reportlab,
# for measuring only), the peer draws the same sheets in the same run.
# Not a test: figures vary by machine. Usage: bench-print.sh [OUT.pdf [SHEETS]]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target sheets_bench >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" build/tests/sheets/sheets_bench "$@"
peer=../shared/tools/peer-sheets-reportlab.py
if [ -f "$peer" ] && /usr/bin/python3 -c 'import reportlab' 2>/dev/null; then
  echo "peer (ReportLab, font embedded): $(/usr/bin/python3 "$peer" --embed "${2:-100}" "$runtime/peer.pdf")"
fi
