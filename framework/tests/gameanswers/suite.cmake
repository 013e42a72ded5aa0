# The framework game object answering the server: lobby information and
# events, the push token, the accounts after a connection.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests)
