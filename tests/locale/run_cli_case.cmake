# Runs one command-line case under the locale of the environment (set by the locale matrix) and
# compares its output with the case's; numbers in the expected stdout are written with "." and
# take the locale's decimal separator (TERVALO_EXPECT_DECIMAL) first.
file(STRINGS ${CASE}/args arguments)
execute_process(COMMAND ${CLI} ${arguments} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE code)

file(READ ${CASE}/stdout expected_out)
file(READ ${CASE}/stderr expected_err)
file(READ ${CASE}/exit expected_code)
string(STRIP "${expected_code}" expected_code)
string(REGEX REPLACE "([0-9])\\.([0-9])" "\\1$ENV{TERVALO_EXPECT_DECIMAL}\\2" expected_out
       "${expected_out}")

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
if(failed)
    message(FATAL_ERROR "case ${CASE} failed")
endif()
