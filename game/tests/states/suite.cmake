# The board runs on the card test world's catalogue and the Noop renderer.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene)
# The engine's fixture of temporary "rom://" and "ram://" drives.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/drives)
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
