# The shared test game with string tables.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport)
# The file tests start the platform's file module themselves.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
