#!/usr/bin/env bash
# Builds the program, makes the delivered database where there is none, and starts it.
set -euo pipefail
quenlo_root=$(cd "$(dirname "$0")/.." && pwd)
. "$quenlo_root/scripts/packages.sh"
quenlo_install_missing
quenlo_fonts_visible
quenlo_configure
cmake --build "$quenlo_root/build" --target quenlo delivered_database
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display here: the program needs a desktop session to show its window."
  echo "The program and its database are ready in $quenlo_root/build/app."
  exit 1
fi
exec "$quenlo_root/build/app/quenlo"
