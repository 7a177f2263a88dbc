# The installed library as another project uses it: `cmake --install` of this
# build into a staging folder, then the consumer project built against it with
# find_package(nbl) and run, and the same program built with the flags of
# pkg-config; both must print the expected lines.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... [-DLINK_FLAGS=...]
#         -P consumer_test.cmake
#
# LINK_FLAGS are what a program linking this build's library needs beside it: the
# sanitizers' runtimes when the library was built with them.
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
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${consumer} -B ${WORK_DIR}/build -G Ninja
          -DCMAKE_PREFIX_PATH=${stage} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release
          "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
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
  separate_arguments(flags UNIX_COMMAND "${flags} ${LINK_FLAGS}")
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
