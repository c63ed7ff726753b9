#!/usr/bin/env bash
# Starts Skyshot: in a window, or with --headless for the line driver. Installs and builds first.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh" >&2
exec "$here/build/skyshot" "$@"
