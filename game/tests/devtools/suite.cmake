# Developer tools on the board's test world and the main menu (Noop
# renderer, the build's rom tree): the value editor, the bug-report window,
# its report text and its upload to a loopback HTTPS server of the netlib
# test support (trusted through its test certificate authority), the
# component test scene and the crash report scene; taps through the gesture
# engine, keys as the device sends them. The pixel tests draw on OpenGL.
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/overview ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardlist ${CMAKE_CURRENT_SOURCE_DIR}/mainmenu
                           ${CMAKE_CURRENT_SOURCE_DIR}/avatar ${CMAKE_CURRENT_SOURCE_DIR}/sceneinput
                           ${CMAKE_CURRENT_SOURCE_DIR}/pause ${CMAKE_CURRENT_SOURCE_DIR}/tutorial
                           ${CMAKE_CURRENT_SOURCE_DIR}/kit ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/netlib/tests)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2 Boost::boost OpenSSL::SSL
                      OpenSSL::Crypto)
# Among the longest suites: started first in a parallel run.
set(suite_cost 80)
