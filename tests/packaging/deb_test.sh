#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its contents and dependencies, runs the
# packaged tervalo-cli from the unpacked package and has lintian check it.
#
#   deb_test.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail
build=$(realpath "$1") work=$2
source "$(dirname "$0")/test_support.sh"

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
(cd "$work" && cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >cpack.log 2>&1) ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
((${#debs[@]} == 1)) || fail "cpack made ${#debs[@]} packages, not one"
deb=${debs[0]}

# What a plain installation holds, under /usr; the licence is in Debian's copyright file.
gui=$(sed -n 's/^TERVALO_BUILD_GUI:BOOL=//p' "$build/CMakeCache.txt")
expected=$({
    expected_files "$gui" "$(dirname "$0")/../../examples" | grep -vx share/doc/tervalo/LICENSE
    printf '%s\n' share/doc/tervalo/copyright share/doc/tervalo/changelog.Debian.gz
} | sed 's|^|usr/|' | sort)
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
[[ $actual == "$expected" ]] || fail "package contents differ (< expected, > packaged):
$(diff <(echo "$expected") <(echo "$actual") || true)"

depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6; do
    [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$deb" "$work/root"
output=$("$work/root/usr/bin/tervalo-cli" calc \
    --open "$work/root/usr/share/doc/tervalo/examples/heavy-oil.cpf")
[[ $output == *"Ultimate analysis"* ]] || fail "packaged tervalo-cli did not calculate:
$output"

# No error or warning, but for the one listed in the README with its reason.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" \
    >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
echo "Debian package $(basename "$deb"): OK"
