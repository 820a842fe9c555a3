# Runs one golden case of the command line (see CMakeLists.txt beside this file).
cmake_minimum_required(VERSION 3.22) # new policies: "@SRC@" below stays a literal text
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

file(STRINGS ${CASE}/args lines)
set(arguments)
foreach(line IN LISTS lines)
    string(REPLACE "@SRC@" "${SRC}" line "${line}")
    list(APPEND arguments "${line}")
endforeach()

set(environment LANG=C.UTF-8 LC_ALL= LC_NUMERIC=)
if(EXISTS ${CASE}/env)
    file(STRINGS ${CASE}/env extra)
    list(APPEND environment ${extra})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${CLI} ${arguments}
                WORKING_DIRECTORY ${WORK}
                OUTPUT_FILE ${WORK}/.stdout ERROR_FILE ${WORK}/.stderr RESULT_VARIABLE code)

set(failed FALSE)
file(READ ${CASE}/exit expected_code)
string(STRIP "${expected_code}" expected_code)
if(NOT code STREQUAL expected_code)
    message(SEND_ERROR "exit code ${code}, expected ${expected_code}")
    set(failed TRUE)
endif()
foreach(stream stdout stderr)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/.${stream} ${CASE}/${stream}
                    RESULT_VARIABLE differs)
    if(differs)
        file(READ ${WORK}/.${stream} actual)
        message(SEND_ERROR "${stream} differs from ${CASE}/${stream}; it was:\n${actual}")
        set(failed TRUE)
    endif()
endforeach()
if(IS_DIRECTORY ${CASE}/expect)
    file(GLOB expected_files RELATIVE ${CASE}/expect ${CASE}/expect/*)
    foreach(name IN LISTS expected_files)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name}
                                ${CASE}/expect/${name} RESULT_VARIABLE differs)
        if(differs)
            message(SEND_ERROR "${name} differs from ${CASE}/expect/${name}")
            set(failed TRUE)
        endif()
    endforeach()
endif()
if(failed)
    message(FATAL_ERROR "golden case ${CASE} failed (output kept in ${WORK})")
endif()
