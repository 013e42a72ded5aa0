# The military displays: position notes on military cards, the units area,
# the dialog with a military hand and the pact dialogs, on the Noop device
# with gestures through the gesture engine; the politics state announcing a
# cancelled pact on the results world; the pixel tests draw on OpenGL
# (SDL's offscreen driver) with the build's rom tree.
add_dependencies(${suite_target} rom_data card_art ui_art_data font_data sound_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardvisuals ${CMAKE_CURRENT_SOURCE_DIR}/military
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/tutorial
                           ${CMAKE_CURRENT_SOURCE_DIR}/windows ${CMAKE_CURRENT_SOURCE_DIR}/dialogs
                           ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport ${CMAKE_CURRENT_SOURCE_DIR}/overview
                           ${CMAKE_CURRENT_SOURCE_DIR}/tableau ${CMAKE_CURRENT_SOURCE_DIR}/actionmenu
                           ${CMAKE_CURRENT_SOURCE_DIR}/statescreens ${CMAKE_CURRENT_SOURCE_DIR}/results
                           ${CMAKE_CURRENT_SOURCE_DIR}/militaryevents ${CMAKE_CURRENT_SOURCE_DIR}/aggression
                           ${CMAKE_CURRENT_SOURCE_DIR}/militaryvis
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/framework/tests/components
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
