# The real binary in batch use: exit status 0 after N and empty lines to the
# end, 1 when the input stops mid-run, 2 for any argument.
function(expect_status answers expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/answers.txt "${answers}")
  execute_process(COMMAND ${NBLCALC}
    INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/answers.txt
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "answers [${answers}] gave status ${status}, expected ${expected}: ${err}")
  endif()
  set(last_err "${err}" PARENT_SCOPE)
  set(last_out "${out}" PARENT_SCOPE)
endfunction()

string(REPEAT "\n" 40 empty_lines)
expect_status("N\n${empty_lines}" 0)
if(NOT last_err STREQUAL "")
  message(FATAL_ERROR "a complete session wrote to stderr: ${last_err}")
endif()
if(last_out MATCHES "\x1b")
  message(FATAL_ERROR "escape sequences in a transcript that is not a terminal")
endif()

expect_status("N\n\n\n\n" 1)
if(NOT last_err STREQUAL "input ended before the run was complete\n")
  message(FATAL_ERROR "unexpected message for input cut off mid-run: [${last_err}]")
endif()

execute_process(COMMAND ${NBLCALC} --help
  INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/answers.txt
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR err STREQUAL "")
  message(FATAL_ERROR "an argument gave status ${status}, stdout [${out}], stderr [${err}]")
endif()
