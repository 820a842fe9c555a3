# Runs one command-line case under the locale of the environment (set by the locale matrix, in
# its own working folder) and compares its output with the case's. The summary on stdout always
# uses "."; the files in the case's expect/ folder are written with "." and take the locale's
# decimal separator for files (TERVALO_EXPECT_FILE_DECIMAL) before they are compared. Under the
# tag xx (no environment gives a profile without separators) calc runs with --decimal-sep xx.
file(STRINGS ${CASE}/args arguments)
list(GET arguments 0 command)
if("$ENV{TERVALO_LOCALE_TAG}" STREQUAL "xx" AND command STREQUAL "calc")
    list(APPEND arguments --decimal-sep xx)
endif()
file(GLOB expected_files RELATIVE ${CASE}/expect ${CASE}/expect/*)
foreach(name IN LISTS expected_files)
    file(REMOVE ${name})
endforeach()
execute_process(COMMAND ${CLI} ${arguments} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE code)

file(READ ${CASE}/stdout expected_out)
file(READ ${CASE}/stderr expected_err)
file(READ ${CASE}/exit expected_code)
string(STRIP "${expected_code}" expected_code)

set(failed FALSE)
if(NOT code STREQUAL expected_code)
    message(SEND_ERROR "exit code ${code}, expected ${expected_code}")
    set(failed TRUE)
endif()
if(NOT out STREQUAL expected_out)
    message(SEND_ERROR "stdout under LANG=$ENV{LANG} LC_NUMERIC=$ENV{LC_NUMERIC} was:\n${out}\n"
                       "expected:\n${expected_out}")
    set(failed TRUE)
endif()
if(NOT err STREQUAL expected_err)
    message(SEND_ERROR "stderr was:\n${err}\nexpected:\n${expected_err}")
    set(failed TRUE)
endif()
foreach(name IN LISTS expected_files)
    file(READ ${CASE}/expect/${name} expected_file)
    string(REGEX REPLACE "([0-9])\\.([0-9])" "\\1$ENV{TERVALO_EXPECT_FILE_DECIMAL}\\2" expected_file
           "${expected_file}")
    if(EXISTS ${name})
        file(READ ${name} actual_file)
    else()
        set(actual_file "(missing)")
    endif()
    if(NOT actual_file STREQUAL expected_file)
        message(SEND_ERROR "${name} under LANG=$ENV{LANG} LC_NUMERIC=$ENV{LC_NUMERIC} was:\n"
                           "${actual_file}\nexpected:\n${expected_file}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "case ${CASE} failed")
endif()
