#!/usr/bin/env bash
# Builds the Debian package of Tervalo (CPack) in build-package/ (or the folder given as $1), with
# Debian's hardening build flags and without the tests, and checks it with lintian.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-package"}
"$root/scripts/setup.sh"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTERVALO_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    >/dev/null
cmake --build "$build" --parallel
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/*.deb)
# The one warning left is explained in the README (Install).
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"
echo "Built $deb"
