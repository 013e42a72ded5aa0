# The shared card test world.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport)
