# The catalogue tests read the card files that the build packs into the rom tree.
add_dependencies(${suite_target} rom_data)
target_compile_definitions(${suite_target} PRIVATE ROM_DIR="${CMAKE_BINARY_DIR}/rom")
# The tests start the platform's file module themselves.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
# The rom tree environment of the shared card test support.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport)
