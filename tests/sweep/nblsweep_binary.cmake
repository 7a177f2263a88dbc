# The real nblsweep binary: a sweep gives a header and one CSV row per point on
# stdout and nothing on stderr (not a terminal, so no progress line); a wrong
# option gives exit status 2 and one line on stderr; a chart that cannot be
# written gives exit status 3 and its reason. Standard input is always an
# empty file.
include(${CMAKE_CURRENT_LIST_DIR}/../support/run_binary.cmake)
macro(run_sweep expected)
  run_binary(${NBLSWEEP} ${expected} ${ARGN})
endmacro()

# Records end in LF; with --crlf in CR LF, the same records otherwise.
foreach(ends "" --crlf)
  run_sweep(0 --vary obliquity=0:80:1 ${ends})
  string(REGEX MATCHALL "0d0a" crlf "${last_hex}")
  string(REGEX MATCHALL "0d" cr "${last_hex}")
  string(REGEX MATCHALL "0a" lf "${last_hex}")
  list(LENGTH crlf records)
  list(LENGTH cr returns)
  list(LENGTH lf lines)
  if(ends STREQUAL "")
    set(expected_returns 0)
  else()
    set(expected_returns 82)
  endif()
  if(NOT lines EQUAL 82 OR NOT returns EQUAL expected_returns OR NOT records EQUAL expected_returns
     OR NOT last_err STREQUAL "")
    message(FATAL_ERROR "81 points ${ends} gave ${lines} lines, ${returns} CR, ${records} CR LF, stderr [${last_err}]")
  endif()
  if(NOT last_out MATCHES "^obliquity,NBLM79,NBLTRUE,NBLNF,PENMODE,VTN,VERDICT,KEDENSITY,ENERGYNBL,EX,DEF,VR\n0,1583,1583,,0,0.9476,none,")
    message(FATAL_ERROR "unexpected start of the table: ${last_out}")
  endif()
endforeach()

run_sweep(2 --velocity 4000)
if(NOT last_out STREQUAL "" OR NOT last_err MATCHES "^nblsweep: --velocity 4000: refused [^\n]*\n$")
  message(FATAL_ERROR "a refused velocity gave stdout [${last_out}] stderr [${last_err}]")
endif()

run_sweep(3 --vary obliquity=0:10:5 --svg ${WORK_DIR}/no/such/folder/chart.svg)
if(NOT last_err STREQUAL "nblsweep: cannot write the chart to ${WORK_DIR}/no/such/folder/chart.svg: No such file or directory\n" OR NOT last_out STREQUAL "")
  message(FATAL_ERROR "an unwritable chart gave stderr [${last_err}]")
endif()

run_sweep(0 --help)
if(NOT last_out MATCHES "--vary NAME=FROM:TO:STEP")
  message(FATAL_ERROR "no help: ${last_out}")
endif()

run_sweep(0 --version)
if(NOT last_out MATCHES "^nblsweep [0-9]+\\.[0-9]+\\.[0-9]+\n$" OR NOT last_err STREQUAL "")
  message(FATAL_ERROR "--version gave stdout [${last_out}] stderr [${last_err}]")
endif()

run_sweep(2 --jobs 0 --vary obliquity=0:80:1)
if(NOT last_out STREQUAL "" OR NOT last_err STREQUAL "nblsweep: --jobs 0: expected a whole number from 1 to 1024\n")
  message(FATAL_ERROR "--jobs 0 gave stdout [${last_out}] stderr [${last_err}]")
endif()
