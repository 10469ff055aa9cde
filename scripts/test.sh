#!/usr/bin/env bash
# Sets up, builds (warnings are errors) and runs every test headless: once in the normal
# build, once in a build with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

bash scripts/setup.sh build -DTANDEMIX_WERROR=ON
ctest --test-dir build --output-on-failure -j"$jobs"

if [ "${TANDEMIX_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== sanitizer build (ASan + UBSan) =="
  bash scripts/setup.sh build-asan -DTANDEMIX_WERROR=ON -DTANDEMIX_SANITIZE=ON -DTANDEMIX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
fi
