# cmake -DSTATUS=... -DSTDOUT=... -DSTDERR=... -P expect.cmake -- COMMAND...
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(in_command)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(in_command TRUE)
  endif()
endforeach()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
if(NOT status STREQUAL STATUS OR NOT stdout MATCHES "${STDOUT}" OR NOT stderr MATCHES "${STDERR}")
  message(FATAL_ERROR "Exit status ${status}, expected ${STATUS}\n"
                      "stdout, expected to match '${STDOUT}':\n${stdout}\n"
                      "stderr, expected to match '${STDERR}':\n${stderr}")
endif()
