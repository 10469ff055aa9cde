#!/usr/bin/env bash
# Installs what building Tandemix needs on Debian 12 (only what is missing), then
# configures and builds into build/ (or the folder given as $1).
set -euo pipefail
cd "$(dirname "$0")/.."

# qt6-charts-dev draws the session charts; Debian's Qt Charts CMake files need the OpenGL
# module's, which libqt6opengl6-dev holds.
# libicu-dev: the sorted lists use ICU's collation directly, on the databank's UTF-8 text.
# locales-all: the collation tests, the fuzz runs and the replayed draws run under several
# locales (C, en_US, sv_SE, da_DK, tr_TR in UTF-8) and check that the C library collates in
# the one the program chose, which it can only where the locale is installed; locales-all
# holds every locale ready compiled.
# dpkg-dev works out the Debian package's dependencies and gives the hardening flags it is
# built with; the package test checks the package with lintian, its menu entry and metainfo
# with desktop-file-utils and appstream, and that a file manager tells a databank from an
# SQLite file: shared-mime-info builds the file-type database, libglib2.0-bin's gio reads
# a file's type from it as GNOME's file manager does. ccache keeps rebuilds and fresh clones
# quick. qt6-base-private-dev: the tests read a window's title as the window system is given it.
# xvfb, at-spi2-core, dbus-daemon and dbus-bin: the accessibility tests run once more on an
# X server with the AT-SPI bus, where what a screen reader is told reaches the program.
# The system test (tests/system) runs the real program as a keyboard and screen-reader user
# meets it: an X server of its own (xvfb, xauth) with a window manager for real focus
# (openbox), a D-Bus session (dbus-x11) with the accessibility bus (at-spi2-core), real key
# presses (libxtst-dev), the accessibility tree read as a screen reader reads it
# (libatspi2.0-dev, found through pkg-config), and Orca itself, which must say a match
# (orca, speaking through speech-dispatcher).
# qt6-l10n-tools (lupdate, lrelease) and qt6-tools-dev (their CMake package, Qt6LinguistTools)
# compile the translations into the program and keep translations/*.ts up to date with the
# sources; qt6-translations-l10n holds Qt's own texts (the file dialog's buttons, the command
# line's "Usage:") in German and other languages, which the German tests read.
packages=(cmake g++ make ccache qt6-base-dev qt6-base-dev-tools libgl-dev qt6-charts-dev libqt6opengl6-dev fonts-liberation
  dpkg-dev lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin libicu-dev locales-all
  qt6-base-private-dev xvfb at-spi2-core dbus-daemon dbus-bin
  libatspi2.0-dev libxtst-dev openbox dbus-x11 pkg-config xauth orca speech-dispatcher
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# More Debian packages to install, separated by spaces (e.g. "xvfb clang").
read -ra extra <<<"${TANDEMIX_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")
missing=()
for p in "${packages[@]}"; do
  [ -n "$p" ] || continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# With ccache on the machine, a fresh clone in any folder reuses what another built.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

build="${1:-build}"
shift || true
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
# TANDEMIX_TARGET builds one target instead of all (the fuzz build needs only its target).
if [ -n "${TANDEMIX_TARGET:-}" ]; then
  cmake --build "$build" -j"$(nproc)" --target "$TANDEMIX_TARGET"
else
  cmake --build "$build" -j"$(nproc)"
fi
