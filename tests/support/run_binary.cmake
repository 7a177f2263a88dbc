# One run of a tool's real binary for the checks of the binaries: standard
# input an empty file, the exit status held against `expected`, and what the
# tool wrote in last_out and last_err, and as hex in last_hex (CMake's text
# reads drop the CR of a CR LF). WORK_DIR holds the files.
function(run_binary binary expected)
  get_filename_component(name ${binary} NAME)
  file(WRITE ${WORK_DIR}/${name}_stdin.txt "")
  execute_process(COMMAND ${binary} ${ARGN}
    INPUT_FILE ${WORK_DIR}/${name}_stdin.txt
    OUTPUT_FILE ${WORK_DIR}/${name}_out.txt ERROR_VARIABLE err RESULT_VARIABLE status)
  file(READ ${WORK_DIR}/${name}_out.txt out)
  file(READ ${WORK_DIR}/${name}_out.txt hex HEX)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "${name} ${ARGN} gave status ${status}, expected ${expected}: ${err}")
  endif()
  set(last_out "${out}" PARENT_SCOPE)
  set(last_err "${err}" PARENT_SCOPE)
  set(last_hex "${hex}" PARENT_SCOPE)
endfunction()
