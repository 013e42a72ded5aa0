# The lobby's messages and session model read their fixtures from data/.
target_compile_definitions(${suite_target} PRIVATE LOBBY_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/data")
