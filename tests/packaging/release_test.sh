#!/usr/bin/env bash
# The release package as scripts/package.sh makes it, made twice in two build folders: the two
# packages (and the two wheels beside them) are the same bytes, every program and module in it is
# linked with BIND_NOW and RELRO, and lintian -I reports exactly the tags docs/packaging.md lists
# (Install).
#
# The second build reuses the first one's objects through ccache, with the work folder (which
# holds both build folders) as its base: a compilation whose command or input names its build
# folder anywhere the package's prefix maps do not rewrite (a definition, a generated header's
# text) is not found in the cache and is compiled again, so a difference still shows. Objects
# for link-time optimisation (the Python module's) are always compiled again: their code is made
# at the link, in the other folder, from what they recorded of their own.
#
#   release_test.sh SOURCE_FOLDER WORK_FOLDER
set -euo pipefail
source_folder=$(realpath "$1") work=$2
source "$(dirname "$0")/test_support.sh"
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")

launcher=$work/compile
cat >"$launcher" <<'EOF'
#!/bin/sh
for argument; do
    case $argument in -flto*) exec "$@" ;; esac
done
exec ccache "$@"
EOF
chmod +x "$launcher"
export CMAKE_CXX_COMPILER_LAUNCHER=$launcher CCACHE_DIR=$work/ccache CCACHE_BASEDIR=$work
for build in one two; do
    ccache --zero-stats >/dev/null
    TERVALO_SKIP_SETUP=1 TERVALO_JOBS=${TERVALO_JOBS:-6} \
        bash "$source_folder/scripts/package.sh" "$work/$build" >"$work/$build.log" 2>&1 ||
        fail "scripts/package.sh failed: $(tail -30 "$work/$build.log")"
done
echo "Compilations of the second build taken from the first: $(ccache --print-stats | awk '
    $1 ~ /^(direct|preprocessed)_cache_hit$/ { hits += $2 } $1 == "cache_miss" { misses += $2 }
    END { print hits " of " hits + misses }')"
debs=("$work"/one/*.deb "$work"/two/*.deb)
((${#debs[@]} == 2)) || fail "expected one package per build: ${debs[*]}"

# The same bytes; otherwise the files that differ.
if ! cmp -s "${debs[0]}" "${debs[1]}"; then
    for build in one two; do
        mkdir -p "$work/unpacked-$build"
        dpkg-deb -R "$work/$build"/*.deb "$work/unpacked-$build"
        dpkg-deb --fsys-tarfile "$work/$build"/*.deb | tar -tv >"$work/listing-$build"
    done
    fail "two builds of one commit differ:
$(diff -rq "$work/unpacked-one" "$work/unpacked-two")
$(diff "$work/listing-one" "$work/listing-two")"
fi

# The wheel beside each package: the same bytes too, and its module hardened as the package's.
wheels=("$work"/one/tervalo-*.whl "$work"/two/tervalo-*.whl)
((${#wheels[@]} == 2)) || fail "expected one wheel per build: ${wheels[*]}"
cmp -s "${wheels[0]}" "${wheels[1]}" || fail "the two builds' wheels differ"
mkdir -p "$work/wheel"
(cd "$work/wheel" && python3 -m zipfile -e "${wheels[0]}" .)
wheel_module=$(find "$work/wheel" -name '_engine*.so')
[[ -n $wheel_module ]] && readelf -d "$wheel_module" | grep -qE 'FLAGS.*(BIND_NOW|NOW)' ||
    fail "the wheel's module is missing or not linked with BIND_NOW"

# Hardening of every ELF file: RELRO, and BIND_NOW (lintian's hardening-no-bindnow otherwise).
root=$work/root elves=()
dpkg-deb -x "${debs[0]}" "$root"
while IFS= read -r file; do
    readelf -h "$file" >/dev/null 2>&1 || continue
    dynamic=$(readelf -d "$file")
    [[ $dynamic =~ \(FLAGS\).*BIND_NOW || $dynamic =~ \(FLAGS_1\).*NOW ]] ||
        fail "${file#"$root"} is not linked with BIND_NOW"
    readelf -l "$file" | grep -q GNU_RELRO || fail "${file#"$root"} has no RELRO segment"
    elves+=("${file#"$root"}")
done < <(find "$root" -type f)
# The two programs, the plot module and the Python module at least.
((${#elves[@]} >= 4)) || fail "found only these programs: ${elves[*]}"

# lintian -I: exactly the tags of the list in docs/packaging.md (its lines that start with a tag's
# letter and the package's name).
expected=$(grep -E '^[EWIXPO]: tervalo: ' "$source_folder/docs/packaging.md" | sort || true)
actual=$(lintian -I "${debs[0]}" 2>"$work/lintian.log" | sort)
[[ -n $expected && $actual == "$expected" ]] ||
    fail "lintian -I differs from docs/packaging.md (< docs, > lintian):
$(diff <(echo "$expected") <(echo "$actual") || true)"
echo "Release package: reproducible, hardened, lintian as docs/packaging.md says"
