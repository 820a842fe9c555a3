# Runs check_layers.cmake on a tree that breaks the layers and passes only when the check fails
# with the expected report:
#   cmake -DROOT=<tree> -DLAYERS=<layers> -DEXPECT=<regular expression> -P expect_fault.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DLAYERS=${LAYERS}
                        -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
                RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_QUIET)
string(REGEX REPLACE "[ \t\r\n]+" " " report "${report}")
if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree that breaks the layers: ${ROOT}")
elseif(NOT report MATCHES "${EXPECT}")
    message(FATAL_ERROR "The check failed without reporting \"${EXPECT}\":\n${report}")
endif()
