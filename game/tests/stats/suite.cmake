# The shared card test world (game object, session, card catalogue).
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport)
# The file test starts the platform's file module itself.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
