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
