# The online game on the client, headless: the finalize message, the
# session built from the server's description, the reload scene, the push
# launch and the server texts, over temporary drives.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${CMAKE_CURRENT_SOURCE_DIR}/session)
# The lobby filing helper of the framework tests (the turns world files sessions with it).
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/framework/tests/support)
