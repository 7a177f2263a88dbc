# The real nblzone binary: a table of the example range table gives a header
# and one CSV record per range (LF, or CR LF with --crlf) on stdout and
# nothing on stderr; a refused
# option gives exit status 2 and one line on stderr; an output that cannot be
# written gives exit status 3 and its reason. Standard input is always an
# empty file.
file(WRITE ${WORK_DIR}/zone_stdin.txt "")
set(ship --range-table ${RANGE_TABLE} --diameter 16 --weight 2700 --belt 12.2 --deck 5.3)
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_binary.cmake)
macro(run_zone expected)
  run_binary(${NBLZONE} ${expected} ${ARGN})
endmacro()

foreach(ends "" --crlf)
  run_zone(0 ${ship} ${ends})
  string(REGEX MATCHALL "0d0a" crlf "${last_hex}")
  string(REGEX MATCHALL "0a" lf "${last_hex}")
  list(LENGTH crlf records)
  list(LENGTH lf lines)
  set(expected 0)
  if(ends STREQUAL "--crlf")
    set(expected 40)
  endif()
  if(NOT records EQUAL expected OR NOT lines EQUAL 40 OR NOT last_err STREQUAL "")
    message(FATAL_ERROR "39 ranges ${ends} gave ${records} CR LF records, ${lines} lines, stderr [${last_err}]")
  endif()
endforeach()
if(NOT last_out MATCHES "^range,velocity,fall,BELTOB,BELTNBL,BELTVERDICT,BELTTPEN,DECKOB,DECKNBL,DECKVERDICT,DECKTPEN,IMMUNE\n2000,2399,0.93,0.93,")
  message(FATAL_ERROR "unexpected start of the table: ${last_out}")
endif()

run_zone(2 ${ship} --velocity 1500)
if(NOT last_out STREQUAL "" OR NOT last_err MATCHES "^nblzone: --velocity is not taken by nblzone: [^\n]*\n$")
  message(FATAL_ERROR "--velocity gave stdout [${last_out}] stderr [${last_err}]")
endif()

run_zone(3 ${ship} --svg ${WORK_DIR}/no/such/folder/zone.svg)
if(NOT last_err STREQUAL "nblzone: cannot write the chart to ${WORK_DIR}/no/such/folder/zone.svg: No such file or directory\n" OR NOT last_out STREQUAL "")
  message(FATAL_ERROR "an unwritable chart gave stdout [${last_out}] stderr [${last_err}]")
endif()

foreach(summary "" --summary)
  execute_process(COMMAND ${NBLZONE} ${ship} ${summary}
    INPUT_FILE ${WORK_DIR}/zone_stdin.txt OUTPUT_FILE /dev/full
    ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 3 OR NOT err STREQUAL "nblzone: cannot write the output: No space left on device\n")
    message(FATAL_ERROR "nblzone ${summary} into a full disk gave status ${status}, stderr [${err}]")
  endif()
endforeach()

run_zone(0 --help)
if(NOT last_out MATCHES "--range-table FILE")
  message(FATAL_ERROR "no help: ${last_out}")
endif()

run_zone(0 --version)
if(NOT last_out MATCHES "^nblzone [0-9]+\\.[0-9]+\\.[0-9]+\n$" OR NOT last_err STREQUAL "")
  message(FATAL_ERROR "--version gave stdout [${last_out}] stderr [${last_err}]")
endif()
