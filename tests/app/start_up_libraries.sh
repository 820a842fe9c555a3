#!/usr/bin/env bash
# The window program links Qt Widgets but none of the libraries the desktop module brings (Qt
# Charts, Print Support, SVG), and showing its window loads none of them, nor an image format
# plugin: they are loaded on first use and must cost nothing at start-up.
#
#   bash tests/app/start_up_libraries.sh PROGRAM
set -euo pipefail
program=$1
late='libQt6(Charts|PrintSupport|Svg)|/imageformats/|/iconengines/'

needed=$(readelf -d "$program" | grep NEEDED)
if ! grep -q 'libQt6Widgets' <<<"$needed"; then
    echo "unexpected dependencies of $program (no libQt6Widgets):"
    echo "$needed"
    exit 1
fi
if grep -E "$late" <<<"$needed"; then
    echo "$program links the libraries above at start-up; draw through the desktop module instead"
    exit 1
fi

# The dynamic loader names every library it loads, the plugins Qt opens included.
loaded=$(QT_QPA_PLATFORM=offscreen LD_DEBUG=files "$program" --quit-after-show 2>&1 |
    grep -o 'file=[^ ]*' | sort -u)
if ! grep -q 'libqoffscreen' <<<"$loaded"; then
    echo "the loader's list of $program is not what was expected:"
    echo "$loaded"
    exit 1
fi
if grep -E "$late" <<<"$loaded"; then
    echo "$program loads the libraries above while starting up"
    exit 1
fi
