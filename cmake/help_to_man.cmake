# A tool's man page made from its own --help at build time, so the two never
# differ. Run with cmake -P and
#   -DTOOL=path of the built tool   -DNAME=its name   -DVERSION=the version
#   -DSUMMARY=one line for NAME     -DOUTPUT=page
#
# The help's layout becomes the page's. The help is blocks of lines between
# empty lines; the first block is the usage, the SYNOPSIS. Lines at the left
# margin are filled text. A line indented by at most 3 is an entry: its term,
# then its description from the column where the block's further indented
# lines continue descriptions (or after the term's first two blanks). A block
# opened by "Exit status:" is the EXIT STATUS section; one opened by
# "Examples:" the EXAMPLES section, each command (indented by 2, its lines
# continued with a backslash) as it is, what it does filled under it; one
# opened by "See also:" the SEE ALSO section, put last as man pages have it.
cmake_policy(VERSION 3.25)

execute_process(COMMAND ${TOOL} --help INPUT_FILE /dev/null
  OUTPUT_VARIABLE help ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "${TOOL} --help gave status ${status}: ${err}")
endif()

# Text as roff reads it literally: backslashes and dashes escaped (dashes stay
# ASCII, so options can be copied), a leading dot or quote made text rather
# than a request.
function(roff_text text out_var)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# The first line of `text` in `line_var` and the rest in `text_var`; without
# CMake lists, as the help holds semicolons and brackets.
function(take_line text_var line_var separator)
  string(FIND "${${text_var}}" "${separator}" end)
  if(end EQUAL -1)
    set(${line_var} "${${text_var}}" PARENT_SCOPE)
    set(${text_var} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${${text_var}}" 0 ${end} line)
  string(LENGTH "${separator}" skip)
  math(EXPR next "${end} + ${skip}")
  string(SUBSTRING "${${text_var}}" ${next} -1 rest)
  set(${line_var} "${line}" PARENT_SCOPE)
  set(${text_var} "${rest}" PARENT_SCOPE)
endfunction()

# The roff of one entry line: the term as a tagged paragraph's tag, the
# description after it.
function(entry_roff stripped indent column out_var)
  set(gap -1)
  if(column GREATER indent)
    math(EXPR gap "${column} - ${indent}")
    string(LENGTH "${stripped}" length)
    math(EXPR before "${gap} - 1")
    if(length GREATER gap)
      string(SUBSTRING "${stripped}" ${before} 1 blank)
      if(NOT blank STREQUAL " ")
        set(gap -1)
      endif()
    else()
      set(gap -1)
    endif()
  endif()
  if(gap EQUAL -1)
    string(FIND "${stripped}" "  " gap)
  endif()
  set(description "")
  if(gap EQUAL -1)
    set(term "${stripped}")
  else()
    string(SUBSTRING "${stripped}" 0 ${gap} term)
    string(SUBSTRING "${stripped}" ${gap} -1 description)
    string(STRIP "${term}" term)
    string(STRIP "${description}" description)
  endif()
  roff_text("${term}" term)
  set(roff ".TP\n${term}\n")
  if(NOT description STREQUAL "")
    roff_text("${description}" description)
    string(APPEND roff "${description}\n")
  endif()
  set(${out_var} "${roff}" PARENT_SCOPE)
endfunction()

string(TOUPPER "${NAME}" title)
roff_text("${SUMMARY}" summary)
set(page ".TH ${title} 1 \"\" \"${NAME} ${VERSION}\" \"User Commands\"\n.nh\n.ad l\n")
string(APPEND page ".SH NAME\n${NAME} \\- ${summary}\n")

string(REGEX REPLACE "\n+$" "" help "${help}")
set(number 0)
set(see_also "")
while(NOT help STREQUAL "")
  take_line(help block "\n\n")
  string(REGEX REPLACE "^\n+" "" help "${help}")
  if(number EQUAL 0)
    # The usage lines, without "usage:" and the blanks that align them.
    string(APPEND page ".SH SYNOPSIS\n")
    string(REGEX REPLACE "^usage: *" "" block "${block}")
    string(REGEX REPLACE "\n *" "\n.br\n" block "${block}")
    roff_text("${block}" block)
    string(REPLACE "\n\\&.br\n" "\n.br\n" block "${block}")
    string(APPEND page "${block}\n.SH DESCRIPTION\n")
    math(EXPR number "${number} + 1")
    continue()
  endif()
  math(EXPR number "${number} + 1")

  # Where the block's descriptions start: its first line indented by 4 or more.
  set(column 0)
  if("\n${block}" MATCHES "\n(    +)[^ ]")
    string(LENGTH "${CMAKE_MATCH_1}" column)
  endif()

  set(mode "")  # "text", "entry", "command" or "example": what the last line was
  while(NOT block STREQUAL "")
    take_line(block line "\n")
    string(STRIP "${line}" stripped)
    string(FIND "${line}" "${stripped}" indent)
    if(indent EQUAL 0 AND mode STREQUAL "" AND stripped STREQUAL "See also:")
      # Kept for the end of the page.
      string(APPEND see_also ".SH \"SEE ALSO\"\n")
      set(mode "see also")
    elseif(mode STREQUAL "see also")
      entry_roff("${stripped}" ${indent} 0 roff)
      string(APPEND see_also "${roff}")
    elseif(indent EQUAL 0 AND mode STREQUAL "" AND stripped STREQUAL "Examples:")
      string(APPEND page ".SH EXAMPLES\n")
      set(mode "example")
    elseif(mode STREQUAL "command" OR (indent EQUAL 2 AND mode STREQUAL "example"))
      # A command as it is, in lines of its own.
      if(NOT mode STREQUAL "command")
        string(APPEND page ".PP\n.nf\n")
      endif()
      string(SUBSTRING "${line}" 2 -1 command)
      roff_text("${command}" command)
      string(APPEND page "${command}\n")
      set(mode "command")
      if(NOT stripped MATCHES "\\\\$")
        string(APPEND page ".fi\n.RS 4\n")
        set(mode "described")
      endif()
    elseif(mode STREQUAL "described")
      roff_text("${stripped}" text)
      string(APPEND page "${text}\n")
      if(block STREQUAL "" OR block MATCHES "^  [^ ]")
        string(APPEND page ".RE\n")
        set(mode "example")
      endif()
    elseif(indent EQUAL 0 AND mode STREQUAL "" AND stripped STREQUAL "Exit status:")
      string(APPEND page ".SH \"EXIT STATUS\"\n")
      set(mode "entry")
    elseif(indent EQUAL 0)
      if(NOT mode STREQUAL "text")
        string(APPEND page ".PP\n")
      endif()
      roff_text("${stripped}" text)
      string(APPEND page "${text}\n")
      set(mode "text")
    elseif(indent LESS_EQUAL 3 OR NOT mode STREQUAL "entry")
      entry_roff("${stripped}" ${indent} ${column} roff)
      string(APPEND page "${roff}")
      set(mode "entry")
    else()
      roff_text("${stripped}" text)
      string(APPEND page "${text}\n")
    endif()
  endwhile()
endwhile()

string(APPEND page "${see_also}")
file(WRITE "${OUTPUT}" "${page}")
