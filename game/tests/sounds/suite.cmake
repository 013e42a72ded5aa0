# The game's named sounds played through the engine's sound player (OpenAL
# on its null back end) from a temporary rom tree of generated clicks, on
# the tableau world's seats and board with the shipped catalogue.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/tableau
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules ${PROJECT_SOURCE_DIR}/framework/tests/support
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE soundsynth)
