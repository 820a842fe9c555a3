#!/usr/bin/env bash
# Sets up, builds and opens the Tervalo window with a bundled example fuel loaded. Without a
# display it says so and runs the command line on the same example instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
example="$root/examples/bituminous-coal.cpf"
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec "$root/build/app/tervalo" "$example"
fi
echo "No display available; the command line on the example instead: build/cli/tervalo-cli calc --open examples/bituminous-coal.cpf"
exec "$root/build/cli/tervalo-cli" calc --open "$example"
