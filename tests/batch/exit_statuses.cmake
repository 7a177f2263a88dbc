# The real binary in batch use: exit status 0 after N and empty lines to the
# end, 1 when the input stops mid-run; --help and --version, 2 for any other
# argument.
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
if(NOT last_err STREQUAL "nblcalc: input ended before the run was complete\n")
  message(FATAL_ERROR "unexpected message for input cut off mid-run: [${last_err}]")
endif()

# --help (-h) and --version answer on stdout with status 0, before any
# dialog; any other command line is one line on stderr with status 2.
function(expect_arguments expected_status stdout_pattern)
  execute_process(COMMAND ${NBLCALC} ${ARGN}
    INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/answers.txt
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(expected_status EQUAL 0)
    if(status EQUAL 0 AND out MATCHES "${stdout_pattern}" AND err STREQUAL "")
      return()
    endif()
  elseif(status EQUAL 2 AND out STREQUAL "" AND err MATCHES "^nblcalc: [^\n]*\n$")
    return()
  endif()
  message(FATAL_ERROR "arguments [${ARGN}] gave status ${status}, stdout [${out}], stderr [${err}]")
endfunction()

foreach(help --help -h "--help --version" "--version -h")
  separate_arguments(help_args UNIX_COMMAND "${help}")
  expect_arguments(0 "^usage: nblcalc \\[--help \\| --version\\]\n.*\nExit status:\n" ${help_args})
endforeach()
expect_arguments(0 "^nblcalc [0-9]+\\.[0-9]+\\.[0-9]+\n$" --version)
foreach(other --verbose answers.txt "--version extra" --help=1)
  separate_arguments(other_args UNIX_COMMAND "${other}")
  expect_arguments(2 "" ${other_args})
endforeach()

# An answer that cannot be written is a failure, never a silent success.
execute_process(COMMAND ${NBLCALC} --help
  INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/answers.txt OUTPUT_FILE /dev/full
  ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 3 OR NOT err STREQUAL "nblcalc: cannot write the output: No space left on device\n")
  message(FATAL_ERROR "--help into a full disk gave status ${status}, stderr [${err}]")
endif()
