#!/usr/bin/env bash
# The window program links Qt Widgets but none of the libraries the desktop module brings (Qt
# Charts, Print Support, SVG): those are loaded on first use and must cost nothing at start-up.
#
#   bash tests/app/start_up_libraries.sh PROGRAM
set -euo pipefail
needed=$(readelf -d "$1" | grep NEEDED)
if ! grep -q 'libQt6Widgets' <<<"$needed"; then
    echo "unexpected dependencies of $1 (no libQt6Widgets):"
    echo "$needed"
    exit 1
fi
if grep -E 'libQt6(Charts|PrintSupport|Svg)' <<<"$needed"; then
    echo "$1 links the libraries above at start-up; draw through the desktop module instead"
    exit 1
fi
