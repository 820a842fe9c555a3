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

# The version sorts below the final release of the version the programs report ("0.1b" is a
# preview of 0.1: 0.1~b-1 comes before 0.1-1), and above the preview before it.
version=$(dpkg-deb --field "$deb" Version)
reported=$("$build/cli/tervalo-cli" --version)
reported=${reported#tervalo-cli }
final=${reported%%[a-z]*}
if [[ $reported != "$final" ]]; then
    [[ $version == "$final~${reported#"$final"}-1" ]] ||
        fail "package version $version does not carry the preview $reported"
    dpkg --compare-versions "$version" lt "$final-1" ||
        fail "package version $version does not sort below the release $final-1"
    dpkg --compare-versions "$version" gt "$final~a-1" ||
        fail "package version $version does not sort above the preview $final~a-1"
else
    [[ $version == "$final-1" ]] || fail "package version $version is not $final-1"
fi

depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6; do
    [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$deb" "$work/root"
output=$("$work/root/usr/bin/tervalo-cli" calc \
    --open "$work/root/usr/share/doc/tervalo/examples/heavy-oil.cpf")
[[ $output == *"Ultimate analysis"* ]] || fail "packaged tervalo-cli did not calculate:
$output"

# The release notes name this release and every command of the command line.
changelog=$(zcat "$work/root/usr/share/doc/tervalo/changelog.Debian.gz")
[[ $changelog == "tervalo ($version) "* ]] || fail "the changelog does not start with $version"
for command in $("$build/cli/tervalo-cli" --help | help_commands); do
    grep -qw "$command" <<<"$changelog" || fail "the changelog does not name the command $command"
done

# No error or warning, but for the one listed in the README with its reason.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" \
    >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
echo "Debian package $(basename "$deb"): OK"
