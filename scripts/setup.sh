#!/usr/bin/env bash
# Installs what the build and the tests need, once; quick when everything is already there.
set -euo pipefail

# libcli11-dev (CLI11) parses the command line's arguments. clang-14 with its sanitizer and
# libFuzzer runtimes (libclang-rt-14-dev) and llvm-14's symbolizer build and run the sanitizer
# and fuzz builds; strace shows the save tests the order of a save's system calls.
# help2man writes the manual pages and rsvg-convert (librsvg2-bin) the icon's pictures at build
# time; dpkg-dev, debhelper and dh-python build the Debian packages (dpkg-buildpackage, debian/);
# the rest check the installation and the packages in the tests (xmllint is in libxml2-utils, mimetype in libfile-mimeinfo-perl).
# qt6-charts-dev draws the gasifier window's charts and the plots (its CMake files need those of
# libqt6opengl6-dev, which it does not depend on), qt6-svg-dev saves plots as SVG, poppler-utils
# (pdftotext, pdfinfo) reads the exported PDF back in the window tests, xvfb and x11-utils
# (xdpyinfo) serve scripts/screenshots.sh; nlohmann-json3-dev writes JSON and libbenchmark-dev
# (Google Benchmark) times the gasifier estimate. python3-pandas is the yardstick of the batch
# benchmark and GNU time (time) measures the benchmarks' peak memory. pybind11-dev and
# python3-pybind11 build the Python module, python3-dev gives its headers, python3-pytest runs its
# tests, python3-numpy carries its columns and python3-matplotlib draws the example's figure;
# python3-pip and python3-venv install the package from its pyproject.toml (the wheel beside the
# .deb, the test that installs it into a virtual environment);
# locales gives localedef, which makes the C library locales the window tests run under;
# qt6-l10n-tools (lupdate, lrelease) and qt6-tools-dev (their CMake functions) compile the
# window's translations at build time and check that they are complete.
# fonts-dejavu-core and fonts-noto-mono are the two monospace fonts the window tests run under
# (many desktop machines have Noto Sans Mono as "Monospace"); ccache lets the packages' second
# build (the reproducibility test) reuse the first one's objects where they do not depend on the
# folder.
# python3-yaml (PyYAML) reads the simulator's YAML file back in the tests.
packages=(build-essential cmake ninja-build pkg-config git qt6-base-dev libgtest-dev libgmock-dev
          clang-format clang-14 libclang-rt-14-dev llvm-14 libcli11-dev strace
          help2man librsvg2-bin dpkg-dev debhelper dh-python file lintian desktop-file-utils
          appstream shared-mime-info xdg-utils libfile-mimeinfo-perl libxml2-utils man-db bash-completion
          qt6-charts-dev libqt6opengl6-dev qt6-svg-dev poppler-utils xvfb x11-utils
          nlohmann-json3-dev libbenchmark-dev python3-pandas time
          pybind11-dev python3-pybind11 python3-dev python3-pytest python3-numpy
          python3-matplotlib python3-pip python3-venv locales fonts-dejavu-core fonts-noto-mono ccache
          python3-yaml qt6-l10n-tools qt6-tools-dev)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [[ $(id -u) -ne 0 ]]; then
        sudo=sudo
    else
        sudo=
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
