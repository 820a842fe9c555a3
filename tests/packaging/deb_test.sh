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

# What a plain installation holds but the C++ library, under /usr; the licence is in Debian's
# copyright file.
gui=$(sed -n 's/^TERVALO_BUILD_GUI:BOOL=//p' "$build/CMakeCache.txt")
# The package's files, when this configuration builds the module (a folder may hold an earlier
# configuration's).
python_files=$(grep -qx 'TERVALO_BUILD_PYTHON:BOOL=ON' "$build/CMakeCache.txt" &&
    echo "$build/python" || true)
python_dir=lib/python3/dist-packages
python_module=$(cd "$build/python/tervalo" 2>/dev/null && ls _engine*.so 2>/dev/null || true)
expected=$({
    expected_files "$gui" "$(dirname "$0")/../../examples" --python "$python_files" --python-dir "$python_dir" |
        grep -vx share/doc/tervalo/LICENSE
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

# The module needs the interpreter version it was built for, numpy and pandas; matplotlib only
# for the example.
if [[ -n $python_module ]]; then
    python=$(sed -n 's/^TERVALO_PYTHON:INTERNAL=//p' "$build/CMakeCache.txt")
    python_version=$("$python" -c 'import sys; print("%d.%d" % sys.version_info[:2])')
    next_version=$("$python" -c 'import sys; print("%d.%d" % (sys.version_info[0], sys.version_info[1] + 1))')
    for dependency in "python3 (>= $python_version~)" "python3 (<< $next_version)" \
        python3-numpy python3-pandas; do
        [[ ", $depends, " == *", $dependency, "* ]] || fail "Depends lacks $dependency: $depends"
    done
    [[ $depends != *matplotlib* ]] || fail "Depends names matplotlib: $depends"
    [[ $(dpkg-deb --field "$deb" Suggests) == python3-matplotlib ]] ||
        fail "Suggests is not python3-matplotlib: $(dpkg-deb --field "$deb" Suggests)"
    # Installing byte-compiles the module, removing deletes its byte code.
    dpkg-deb -e "$deb" "$work/control"
    [[ -x $work/control/postinst ]] && grep -q 'py3compile -p tervalo' "$work/control/postinst" ||
        fail "the package does not byte-compile its module when installed"
    [[ -x $work/control/prerm ]] && grep -q 'py3clean -p tervalo' "$work/control/prerm" ||
        fail "the package does not delete its module's byte code when removed"
fi

dpkg-deb -x "$deb" "$work/root"
output=$("$work/root/usr/bin/tervalo-cli" calc \
    --open "$work/root/usr/share/doc/tervalo/examples/heavy-oil.cpf")
[[ $output == *"Ultimate analysis"* ]] || fail "packaged tervalo-cli did not calculate:
$output"

# The packaged module, imported from the package's files (not the build's), calculates: the MAF
# carbon of an ultimate analysis on MF with 10 % ash is 0.72 / 0.9.
if [[ -n $python_module ]]; then
    site=$work/root/usr/lib/python3/dist-packages
    output=$(cd "$work" && PYTHONPATH=$site "$python" -s -c '
import tervalo
fuel = tervalo.calc(prox=("AR", [0.48, 0.32, 0.10, 0.10]),
                    ult=("MF", [0.72, 0.09, 0.045, 0.027, 0.018, 0.10]), lhv=32000)
import importlib.metadata
print(tervalo.__file__, tervalo._engine.__file__, round(fuel["ult_maf_c"], 12),
      importlib.metadata.version("tervalo").replace("b0", "b") == tervalo.__version__)') ||
        fail "the packaged module does not import: $output"
    [[ $output == "$site/tervalo/__init__.py $site/tervalo/$python_module 0.8 True" ]] ||
        fail "the packaged module did not calculate from the package's files: $output"
fi

# The release notes name this release and every command of the command line.
changelog=$(zcat "$work/root/usr/share/doc/tervalo/changelog.Debian.gz")
[[ $changelog == "tervalo ($version) "* ]] || fail "the changelog does not start with $version"
for command in $("$build/cli/tervalo-cli" --help | help_commands); do
    grep -qw "$command" <<<"$changelog" || fail "the changelog does not name the command $command"
done

# No error or warning, but for the one listed in docs/packaging.md with its reason.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" \
    >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
echo "Debian package $(basename "$deb"): OK"
