# tervalo_add_test(NAME <name> SOURCES <test sources...> LIBS <libraries...> [ENV <VAR=value...>])
#
# Adds one GoogleTest executable. A test links the libraries it exercises and never lists their
# sources, so the link graph keeps the layers apart. Every test executable is also listed in the
# global property TERVALO_TEST_EXECUTABLES (with its folder and ENV as target properties), so that
# the locale matrix can run it again under each locale.
find_package(GTest REQUIRED)
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/TervaloLocaleMatrix.cmake)

function(tervalo_add_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tervalo_test_support GTest::gtest
                                            GTest::gtest_main tervalo_warnings)
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${T_ENV}")
    set_property(GLOBAL APPEND PROPERTY TERVALO_TEST_EXECUTABLES ${T_NAME})
    set_target_properties(${T_NAME} PROPERTIES TERVALO_TEST_DIR "${CMAKE_CURRENT_SOURCE_DIR}"
                                               TERVALO_TEST_ENV "${T_ENV}")
endfunction()

# Every test runs with a settings folder of its own, emptied at the start of each test run, so that
# nothing a test does (a window that records a recent file) reaches the user's settings. CTest
# reads this file before it starts any test; the tests inherit its environment.
set(TERVALO_TEST_CONFIG_HOME ${CMAKE_BINARY_DIR}/Testing/config-home)
file(WRITE ${CMAKE_BINARY_DIR}/tervalo-test-environment.cmake
     "file(REMOVE_RECURSE \"${TERVALO_TEST_CONFIG_HOME}\")\n"
     "file(MAKE_DIRECTORY \"${TERVALO_TEST_CONFIG_HOME}\")\n"
     "set(ENV{XDG_CONFIG_HOME} \"${TERVALO_TEST_CONFIG_HOME}\")\n")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_BINARY_DIR}/tervalo-test-environment.cmake)
# The environment above, as a test sees it.
add_test(NAME tests.config_home
         COMMAND sh -c "test \"$XDG_CONFIG_HOME\" = '${TERVALO_TEST_CONFIG_HOME}' && test -d \"$XDG_CONFIG_HOME\"")
