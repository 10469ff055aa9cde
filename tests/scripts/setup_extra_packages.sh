#!/usr/bin/env bash
# scripts/setup.sh with TANDEMIX_EXTRA_PACKAGES: each space-separated name is asked of
# apt-get as a package of its own. apt-get, dpkg-query, sudo and cmake are stand-ins that
# only record what they were asked, so nothing is installed or built.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
[ "\$1" = install ] && printf '%s\n' "\$@" >"$work/asked"
exit 0
STUB
printf '#!/bin/sh\n"$@"\n' >"$work/bin/sudo"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
chmod +x "$work/bin/"*

check() {
  local extra="$1"
  shift
  rm -f "$work/asked"
  PATH="$work/bin:$PATH" TANDEMIX_EXTRA_PACKAGES="$extra" bash "$repo/scripts/setup.sh" "$work/build" >/dev/null
  for p in "$@"; do
    grep -qx -- "$p" "$work/asked" || { echo "'$extra': $p not asked for as one package"; cat "$work/asked"; exit 1; }
  done
  if grep -q ' ' "$work/asked"; then
    echo "'$extra': a package name with a space"
    cat "$work/asked"
    exit 1
  fi
}

check "xvfb clang" xvfb clang qt6-base-dev
check "  xvfb   " xvfb
check "" qt6-base-dev qt6-charts-dev libqt6opengl6-dev
echo "setup.sh takes TANDEMIX_EXTRA_PACKAGES apart"
