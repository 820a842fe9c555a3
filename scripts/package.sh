#!/usr/bin/env bash
# Builds the Debian package of Tervalo (CPack) in build-package/ (or the folder given as $1), with
# Debian's hardening build flags and without the tests, checks it with lintian, and builds the
# Python package's wheel beside it.
#
# The package is reproducible: every time stamp in it (the files' in the archives, those that Qt's
# resource compiler writes into the embedded icons) is the last commit's, through
# SOURCE_DATE_EPOCH, so two builds of one commit give the same bytes. TERVALO_SKIP_SETUP=1 skips
# scripts/setup.sh (for the test that builds twice).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-package"}
[[ ${TERVALO_SKIP_SETUP:-} == 1 ]] || "$root/scripts/setup.sh"

if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date -u +%s)
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The folders' names stay out of the programs (their debug data set the build ID): the source and
# build folders are written as "." and "build".
mkdir -p "$build"
build=$(cd "$build" && pwd)
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
# The last map that matches wins: the build folder may lie inside the source folder.
cxxflags+=" -ffile-prefix-map=$root=. -ffile-prefix-map=$build=build"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The linker flags (-z relro -z now) go to the programs, the plot module, the Python module (a
# CMake MODULE library, as the plot module) and any shared library.
cmake --preset package -S "$root" -B "$build" -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --parallel "${TERVALO_JOBS:-$(nproc)}"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/*.deb)
# The one warning left is explained in docs/packaging.md.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"
echo "Built $deb"

# The Python package as a wheel beside it: pip builds it through the project's build backend,
# which builds the module with CMake as above (the same flags) in its own folder.
rm -f "$build"/tervalo-*.whl
CXXFLAGS="$cxxflags" LDFLAGS="$ldflags" TERVALO_WHEEL_BUILD_DIR="$build/wheel" \
    /usr/bin/python3 -m pip wheel --no-build-isolation --no-index --no-deps --no-cache-dir \
    --quiet -w "$build" "$root" >&2
echo "Built $(echo "$build"/tervalo-*.whl)"
