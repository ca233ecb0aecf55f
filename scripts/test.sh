#!/usr/bin/env bash
# Builds the program and runs every test.
set -euo pipefail
quenlo_root=$(cd "$(dirname "$0")/.." && pwd)
. "$quenlo_root/scripts/packages.sh"
quenlo_install_missing
quenlo_fonts_visible
quenlo_configure
cmake --build "$quenlo_root/build"
cd "$quenlo_root/build"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j "$(nproc)"
