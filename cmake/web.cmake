# The WebAssembly build (emcmake cmake -DNBL_WEB=ON, in build-web/): the sweep and zone tools and
# the number proof as programs that Node runs, each a .js file beside its .wasm. Single
# threaded (no worker threads: run the sweep with --jobs 1); NODERAWFS gives them the files of
# the machine, so they read cases files and range tables and write charts like the native tools.
set(NBL_NODE_LINK_OPTIONS
  -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1)
foreach(tool nblsweep nblzone)
  target_link_options(${tool} PRIVATE ${NBL_NODE_LINK_OPTIONS})
endforeach()

# The web side of the number proof, with the C library references it checks against.
add_executable(nbl_number_proof ${PROJECT_SOURCE_DIR}/tools/number_proof.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/reference_number_text.cpp)
target_include_directories(nbl_number_proof PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(nbl_number_proof PRIVATE nbl_console)
target_link_options(nbl_number_proof PRIVATE ${NBL_NODE_LINK_OPTIONS})

# The web side of the proof of the model's library functions.
add_executable(nbl_maths_proof ${PROJECT_SOURCE_DIR}/tools/maths_proof.cpp)
target_link_libraries(nbl_maths_proof PRIVATE nbl_zone)
target_link_options(nbl_maths_proof PRIVATE ${NBL_NODE_LINK_OPTIONS})

# The web page (make web), a static site in build-web/site/: the binding linked into one
# script with its WebAssembly module embedded (a page opened from disk may not fetch a .wasm
# file), beside the page's own files from web/ and the example range table as a script.
# Optimised as the tools are (-O2 or more keeps the C library's pow and log of the proofs).
set(NBL_SITE_DIR ${PROJECT_BINARY_DIR}/site)
add_executable(nbl_page ${PROJECT_SOURCE_DIR}/src/web/page_module.cpp)
target_link_libraries(nbl_page PRIVATE nbl_web)
target_link_options(nbl_page PRIVATE --bind -sENVIRONMENT=web -sMODULARIZE=1
  -sEXPORT_NAME=createNblModule -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sDYNAMIC_EXECUTION=0
  -sFILESYSTEM=0)
set_target_properties(nbl_page PROPERTIES OUTPUT_NAME nbl RUNTIME_OUTPUT_DIRECTORY ${NBL_SITE_DIR})

file(GLOB NBL_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.html
     ${PROJECT_SOURCE_DIR}/web/*.css ${PROJECT_SOURCE_DIR}/web/*.js)
set(NBL_SITE_FILES)
foreach(file ${NBL_PAGE_FILES})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${NBL_SITE_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${NBL_SITE_DIR}/${name}
    DEPENDS ${file} VERBATIM)
  list(APPEND NBL_SITE_FILES ${NBL_SITE_DIR}/${name})
endforeach()
set(NBL_EXAMPLE_TABLE ${PROJECT_SOURCE_DIR}/docs/range_table/16in_2700lb_2500fps.csv)
add_custom_command(OUTPUT ${NBL_SITE_DIR}/example_range_table.js
  COMMAND ${CMAKE_COMMAND} -DINPUT=${NBL_EXAMPLE_TABLE} -DNAME=16in_2700lb_2500fps.csv
          -DOUTPUT=${NBL_SITE_DIR}/example_range_table.js
          -P ${PROJECT_SOURCE_DIR}/cmake/text_as_script.cmake
  DEPENDS ${NBL_EXAMPLE_TABLE} ${PROJECT_SOURCE_DIR}/cmake/text_as_script.cmake VERBATIM)
add_custom_target(nbl_site ALL DEPENDS nbl_page ${NBL_SITE_FILES}
                  ${NBL_SITE_DIR}/example_range_table.js)
