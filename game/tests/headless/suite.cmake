# Whole games run headless on the shipped card catalogue, with temporary drives.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/wholegame
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
