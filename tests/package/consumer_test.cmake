# The installed library as another project uses it: `cmake --install` of this
# build into a staging folder, then the consumer project built against it with
# find_package(nbl) and run, and the same program built with the flags of
# pkg-config; both must print the expected lines.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... [-DCXX_FLAGS=...]
#         [-DPYTHON=... -DPYTHON_DIR=...] -P consumer_test.cmake
# CXX_FLAGS are the sanitizers' of a sanitizer build, which the consumer links too.
cmake_policy(SET CMP0007 NEW)
set(stage ${WORK_DIR}/stage)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${stage} failed")
endif()
foreach(file include/nbl/nbl.h lib/libnbl.a lib/cmake/nbl/nblConfig.cmake
             lib/cmake/nbl/nblConfigVersion.cmake lib/pkgconfig/nbl.pc)
  if(NOT EXISTS ${stage}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Only the interface's headers.
file(GLOB_RECURSE headers RELATIVE ${stage}/include ${stage}/include/*)
foreach(header IN LISTS headers)
  if(NOT header MATCHES "^nbl/[a-z_]+\\.h$")
    message(FATAL_ERROR "an internal header is installed: ${header}")
  endif()
endforeach()

set(consumer ${SOURCE_DIR}/tests/package/consumer)
set(expected "true NBL 1626 ft/sec: nose-first\nBEGIN OUTPUTS:\nActual Plate Thickness = 13 inches --- 0.929 caliber\n")

# The README's "From C++" shows this very project and what it prints.
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "\n## From C++\n" start)
string(SUBSTRING "${readme}" ${start} -1 section)
string(FIND "${section}" "\n## Working" end)
string(SUBSTRING "${section}" 0 ${end} section)
foreach(block cmake:CMakeLists.txt cpp:main.cpp text:output)
  string(REPLACE ":" ";" parts "${block}")
  list(GET parts 0 language)
  string(FIND "${section}" "```${language}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the README's From C++ has no ${language} block")
  endif()
  math(EXPR at "${at} + 4")
  string(LENGTH "${language}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${section}" ${at} -1 rest)
  string(FIND "${rest}" "```\n" stop)
  string(SUBSTRING "${rest}" 0 ${stop} shown)
  if(language STREQUAL "text")
    set(file_text "${expected}")
  else()
    list(GET parts 1 name)
    file(READ ${consumer}/${name} file_text)
  endif()
  if(NOT shown STREQUAL file_text)
    message(FATAL_ERROR "the README's From C++ ${language} block differs from what it shows:\n${shown}")
  endif()
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${consumer} -B ${WORK_DIR}/build -G Ninja
          -DCMAKE_PREFIX_PATH=${stage} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release
          "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the consumer does not configure against the package:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the consumer does not build against the package:\n${out}")
endif()
execute_process(COMMAND ${WORK_DIR}/build/penetration RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the consumer printed (status ${status}):\n${out}\nexpected:\n${expected}")
endif()

# An older minor version is not this one: 0.x may change the interface.
file(WRITE ${WORK_DIR}/old/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(old LANGUAGES CXX)\nfind_package(nbl 0.0 EXACT REQUIRED)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK_DIR}/old -B ${WORK_DIR}/old/build
                -DCMAKE_PREFIX_PATH=${stage} RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "find_package(nbl 0.0 EXACT) took version 0.1")
endif()

find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  set(ENV{PKG_CONFIG_PATH} ${stage}/lib/pkgconfig)
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs nbl OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config does not find nbl in ${stage}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags} ${CXX_FLAGS}")
  execute_process(COMMAND ${CXX} ${consumer}/main.cpp ${flags} -o ${WORK_DIR}/by_pkg_config
                  RESULT_VARIABLE status ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the consumer does not build with pkg-config's flags:\n${out}")
  endif()
  execute_process(COMMAND ${WORK_DIR}/by_pkg_config OUTPUT_VARIABLE out)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the pkg-config build printed:\n${out}")
  endif()
  message(STATUS "the consumer builds and runs with find_package(nbl) and with pkg-config")
else()
  message(STATUS "the consumer builds and runs with find_package(nbl); no pkg-config here")
endif()

# The Python module where Debian's python3 finds it under the prefix.
if(PYTHON)
  set(ENV{PYTHONPATH} ${stage}/${PYTHON_DIR})
  execute_process(COMMAND ${PYTHON} -c "import nbl; print(nbl.run(velocity=1800).verdict)"
                  WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "nose-first\n")
    message(FATAL_ERROR "the installed Python module in ${stage}/${PYTHON_DIR}:\n${out}")
  endif()
  message(STATUS "the installed Python module runs")
endif()
