#!/usr/bin/env bash
# Builds the program and renders every window offscreen into docs/*.png (or the folder
# given as $1), with the sample databank loaded and the fonts of fonts-liberation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
cmake --build build --target tandemix-screenshots -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/tools/screenshots/tandemix-screenshots "${1:-docs}"
