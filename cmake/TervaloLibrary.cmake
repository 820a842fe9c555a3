# The engine as an installed C++ library: libtervalo-engine.a, its headers under
# include/tervalo/, a CMake package (find_package(Tervalo) gives Tervalo::engine) and a pkg-config
# file (tervalo.pc). Installed as the component "dev", which the .deb leaves out.
include(CMakePackageConfigHelpers)

set(TERVALO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tervalo)
set(TERVALO_HEADER_DIR ${CMAKE_INSTALL_INCLUDEDIR}/tervalo)

# The installed archive holds the objects of every engine layer (cmake/TervaloEngine.cmake), so
# that a user links one library. Position-independent, so that a shared object (the Python
# module, a user's plugin) can link the engine.
set(engine_layers engine_core engine_thermo engine_calc engine_gasify engine_files engine_batch)
set_target_properties(${engine_layers} PROPERTIES POSITION_INDEPENDENT_CODE ON)
set(engine_objects ${engine_layers})
list(TRANSFORM engine_objects REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>")
add_library(tervalo_engine_archive STATIC ${engine_objects})
set_target_properties(tervalo_engine_archive PROPERTIES POSITION_INDEPENDENT_CODE ON
                      OUTPUT_NAME tervalo-engine EXPORT_NAME engine)
target_compile_features(tervalo_engine_archive INTERFACE cxx_std_20)
find_package(Threads REQUIRED)
target_link_libraries(tervalo_engine_archive INTERFACE Threads::Threads
                      $<LINK_ONLY:nlohmann_json::nlohmann_json>)
# <tervalo/tervalo.h>, and the engine's own includes ("calc/calculate.h") below it.
target_include_directories(tervalo_engine_archive INTERFACE
                           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
                           $<INSTALL_INTERFACE:${TERVALO_HEADER_DIR}>)
add_library(Tervalo::engine ALIAS tervalo_engine)

install(TARGETS tervalo_engine_archive EXPORT TervaloTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
# Every header of the engine's folders: the entry points and all they include.
foreach(folder core calc thermo gasify files batch)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${TERVALO_HEADER_DIR}/${folder}
            COMPONENT dev FILES_MATCHING PATTERN "*.h")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/cmake/tervalo.h DESTINATION ${TERVALO_HEADER_DIR}
        COMPONENT dev)
install(EXPORT TervaloTargets NAMESPACE Tervalo:: DESTINATION ${TERVALO_CMAKE_DIR}
        COMPONENT dev)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TervaloConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/TervaloConfig.cmake
                              INSTALL_DESTINATION ${TERVALO_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TervaloConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TervaloConfig.cmake
              ${PROJECT_BINARY_DIR}/TervaloConfigVersion.cmake
        DESTINATION ${TERVALO_CMAKE_DIR} COMPONENT dev)

# pkg-config: the paths relative to the file's own place, so that the prefix can move.
configure_file(${PROJECT_SOURCE_DIR}/cmake/tervalo.pc.in ${PROJECT_BINARY_DIR}/tervalo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tervalo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT dev)
