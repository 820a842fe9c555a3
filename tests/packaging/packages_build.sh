#!/usr/bin/env bash
# Builds the Debian packages once with scripts/package.sh (dpkg-buildpackage), for the tests that
# check them (packaging.deb, packaging.reproducible).
#
#   packages_build.sh SOURCE_FOLDER WORK_FOLDER
#
# WORK_FOLDER/one gets the packages, WORK_FOLDER/ccache the compiler cache that a later run and
# the second build of packaging.reproducible take objects from.
set -euo pipefail
source_folder=$(realpath "$1") work=$2
source "$(dirname "$0")/test_support.sh"
mkdir -p "$work"
work=$(realpath "$work")
rm -rf "$work/one"
build_packages "$source_folder" "$work/one" "$work/ccache"
echo "$(cd "$work/one" && echo *.deb *.whl)"
