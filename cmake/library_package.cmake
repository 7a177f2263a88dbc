# The library for other programs: one static library of every layer under the
# public interface, its headers (include/nbl/ only), a CMake package
# (lib/cmake/nbl: nbl::nbl) with its version file, and a pkg-config file.
include(CMakePackageConfigHelpers)
find_package(Threads REQUIRED)

set(NBL_PACKAGE_LAYERS model console dialog report tables charts solve inputs points sweep zone
    library)
set(NBL_PACKAGE_OBJECTS)
foreach(layer IN LISTS NBL_PACKAGE_LAYERS)
  list(APPEND NBL_PACKAGE_OBJECTS $<TARGET_OBJECTS:nbl_${layer}>)
endforeach()
add_library(nbl STATIC ${NBL_PACKAGE_OBJECTS})
add_library(nbl::nbl ALIAS nbl)
target_include_directories(nbl PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(nbl PUBLIC cxx_std_17)
target_link_libraries(nbl PUBLIC Threads::Threads)
set_target_properties(nbl PROPERTIES LINKER_LANGUAGE CXX)

install(TARGETS nbl EXPORT nblTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/nbl DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
set(NBL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/nbl)
install(EXPORT nblTargets NAMESPACE nbl:: DESTINATION ${NBL_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/nblConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/package/nblConfig.cmake
                              INSTALL_DESTINATION ${NBL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/nblConfigVersion.cmake
                                 VERSION ${NBL_LIBRARY_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/nblConfig.cmake
              ${PROJECT_BINARY_DIR}/package/nblConfigVersion.cmake
        DESTINATION ${NBL_CMAKE_DIR})
# The prefix is the one `cmake --install --prefix` gives, not the configured one.
install(CODE "
  set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(NBL_LIBRARY_VERSION \"${NBL_LIBRARY_VERSION}\")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/nbl.pc.in ${PROJECT_BINARY_DIR}/package/nbl.pc @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/package/nbl.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
