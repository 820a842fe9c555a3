# tervalo_add_test(NAME <name> SOURCES <test sources...> LIBS <libraries...> [ENV <VAR=value...>])
#
# Adds one GoogleTest executable. A test links the libraries it exercises and never lists their
# sources, so the link graph keeps the layers apart.
find_package(GTest REQUIRED)
include(GoogleTest)

function(tervalo_add_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tervalo_test_support GTest::gtest
                                            GTest::gtest_main tervalo_warnings)
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${T_ENV}")
endfunction()
