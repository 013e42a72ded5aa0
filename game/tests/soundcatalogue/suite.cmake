# The shipped sounds and music: the card files and the generated sounds of
# the rom tree, and the generator's synthesis code.
add_dependencies(${suite_target} rom_data sound_data)
target_compile_definitions(${suite_target} PRIVATE ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE soundsynth)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport)
