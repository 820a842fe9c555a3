# The Debian package (CPack's DEB generator): `cpack -G DEB` in a build folder, or
# scripts/package.sh. Its dependencies come from dpkg-shlibdeps. The package holds what
# `cmake --install` installs, except that the licence is in Debian's copyright file, beside the
# Debian changelog; both are component "debian", which a plain install leaves out.
set(debian_doc ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tervalo developers <tervalo@tervalo.org>")
set(CPACK_DEBIAN_PACKAGE_VERSION ${TERVALO_PACKAGE_RELEASE}-1)
execute_process(COMMAND date --rfc-email --utc --date ${TERVALO_RELEASE_DATE}
                OUTPUT_VARIABLE TERVALO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${debian_doc}/changelog.Debian @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${debian_doc}/changelog.Debian.gz
                   COMMAND ${GZIP} -9nkf ${debian_doc}/changelog.Debian
                   DEPENDS ${debian_doc}/changelog.Debian VERBATIM)
add_custom_target(tervalo_debian_changelog ALL DEPENDS ${debian_doc}/changelog.Debian.gz)
install(FILES ${debian_doc}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${TERVALO_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervalo)
set(CPACK_PACKAGE_VERSION ${TERVALO_PACKAGE_RELEASE})
set(CPACK_PACKAGE_VENDOR "The Tervalo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fuel property calculator for coal and oil analyses")
set(CPACK_PACKAGE_DESCRIPTION
    "Tervalo turns the laboratory analyses of a coal or an oil into the fuel data
that a gasification simulator needs: it checks the proximate and ultimate
analyses, converts them to the MAF, AF, MF and AR bases, estimates the lower
heating value by two correlations and derives a hypothetical fuel molecule.
It saves and reads fuel property files (.cpf) and exports the results.
.
This package holds the window program tervalo and the command line
tervalo-cli, with desktop entry, file type, manual pages and bash completion,
and the Python 3 module tervalo for scripts and notebooks.")
set(CPACK_PACKAGE_CONTACT ${CPACK_DEBIAN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tervalo.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# One package from the programs' files, the Python module and the Debian documents. The C++
# library (component "dev": headers, static library, CMake and pkg-config files) stays out: a
# program's package shipping development files is what lintian and Debian's policy ask to be a
# separate -dev package, and the library is there to build from source against.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
# The module tervalo._engine is built for one interpreter version (its file name carries the ABI
# tag), so the package needs that python3 and no later one; dpkg-shlibdeps adds the module's C and
# C++ runtimes. Installing byte-compiles the module's Python files and removing deletes what the
# interpreter wrote beside them (data/debian/postinst, prerm), as Debian's Python packages do.
if(TARGET tervalo_python)
    list(APPEND CPACK_COMPONENTS_ALL python)
    string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" python_version ${TERVALO_PYTHON_VERSION})
    math(EXPR python_next_minor "${CMAKE_MATCH_2} + 1")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3 (>= ${python_version}~), \
python3 (<< ${CMAKE_MATCH_1}.${python_next_minor}), python3-numpy, python3-pandas")
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS python3-matplotlib)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/debian/postinst
                                           ${PROJECT_SOURCE_DIR}/data/debian/prerm)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()
include(CPack)
