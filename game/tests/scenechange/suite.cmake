# The application object's scene changes over games of the shipped card
# catalogue, stepped headless on the Noop renderer with temporary drives.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic)
