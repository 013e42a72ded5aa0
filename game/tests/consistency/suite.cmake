# The board's consistency check on the Noop renderer, its reports posted to
# a loopback HTTPS server of the netlib test support (trusted through its
# test certificate authority), the reload list on a temporary "ram://"; a
# whole headless game of computer opponents checked after every event; and
# the covered board drawn on OpenGL (SDL's offscreen driver) from the
# build's rom tree.
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards"
                           VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/wholegame ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/netlib/tests
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE Boost::boost OpenSSL::SSL OpenSSL::Crypto PkgConfig::PNG OpenGL::GL
                      PkgConfig::SDL2)
