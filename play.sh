#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Orbellis.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
orbellis_install_missing
orbellis_build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Orbellis needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  exit 1
fi
exec build/bin/orbellis
