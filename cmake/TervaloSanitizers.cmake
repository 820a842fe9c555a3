# Instrumented builds, for every target of the project (engine, front ends, tests):
#   TERVALO_SANITIZE  AddressSanitizer + UndefinedBehaviorSanitizer, and the standard library's
#                     own checks (_GLIBCXX_ASSERTIONS: bounds of string_view, vector, array, ...,
#                     which ASan does not see inside a larger allocation); any report ends the
#                     process, so a test that triggers one fails. Needs clang or gcc.
#   TERVALO_FUZZ      the same plus libFuzzer's coverage instrumentation, for the fuzz targets
#                     under fuzz/ (clang only; Debian's libclang-rt-14-dev has the runtime).
#   TERVALO_TSAN      ThreadSanitizer, for the engine's threads (the batch's workers): a data race
#                     is reported and ends the process (clang or gcc; not with the two above).
option(TERVALO_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(TERVALO_FUZZ "Build the libFuzzer targets (implies the sanitizers; clang only)" OFF)
option(TERVALO_TSAN "Build everything with ThreadSanitizer" OFF)

if(TERVALO_TSAN AND (TERVALO_SANITIZE OR TERVALO_FUZZ))
    message(FATAL_ERROR "TERVALO_TSAN cannot be combined with TERVALO_SANITIZE or TERVALO_FUZZ")
endif()
if(TERVALO_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -gline-tables-only)
    add_link_options(-fsanitize=thread)
endif()

if(TERVALO_SANITIZE OR TERVALO_FUZZ)
    set(tervalo_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${tervalo_sanitizers} -fno-omit-frame-pointer -gline-tables-only
                        -D_GLIBCXX_ASSERTIONS)
    add_link_options(${tervalo_sanitizers})
endif()
if(TERVALO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TERVALO_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++-14)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
