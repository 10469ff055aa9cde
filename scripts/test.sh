#!/usr/bin/env bash
# Sets up, builds (warnings are errors) and runs every test headless: once in the normal
# build, once in a build with AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer; in between, a short libFuzzer run of the databank reader,
# checker and sort in five locales.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

bash scripts/setup.sh build -DTANDEMIX_WERROR=ON
ctest --test-dir build --output-on-failure -j"$jobs"

if [ "${TANDEMIX_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== a short fuzz run in five locales (clang, libFuzzer, ASan + UBSan) =="
  CC=clang CXX=clang++ TANDEMIX_EXTRA_PACKAGES="clang libclang-rt-14-dev" TANDEMIX_TARGET=fuzz_databank \
    bash scripts/setup.sh build-fuzz -DTANDEMIX_WERROR=ON -DTANDEMIX_SANITIZE=ON -DTANDEMIX_FUZZ=ON \
    -DTANDEMIX_BENCH=OFF -DTANDEMIX_SCREENSHOTS=OFF
  ctest --test-dir build-fuzz -R '^tst_fuzz_run_' --output-on-failure -j"$jobs"
fi

if [ "${TANDEMIX_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== sanitizer build (ASan + UBSan) =="
  bash scripts/setup.sh build-asan -DTANDEMIX_WERROR=ON -DTANDEMIX_SANITIZE=ON -DTANDEMIX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
fi
