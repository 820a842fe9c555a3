#!/usr/bin/env bash
# Sets up, builds and runs Tervalo on a bundled example fuel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$root/build/cli/tervalo-cli" calc --prox AR:0.48,0.32,0.10,0.10 \
    --ult MF:0.72,0.09,0.045,0.027,0.018,0.10
