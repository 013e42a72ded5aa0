# The statistics store of a profile and its upload to a loopback HTTPS
# server trusted through the netlib test authority, and the local statistics
# page over the build's rom tree (template, layout, texts).
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/netlib/tests
                           ${PROJECT_SOURCE_DIR}/game/tests/windows)
target_link_libraries(${suite_target} PRIVATE Boost::boost OpenSSL::SSL OpenSSL::Crypto PkgConfig::PNG OpenGL::GL
                      PkgConfig::SDL2 ZLIB::ZLIB)
# Whole headless games on the shipped card catalogue.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/game/tests/wholegame)
# Among the longest suites: started first in a parallel run.
set(suite_cost 80)
