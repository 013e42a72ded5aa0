# The framework game object answering the server: lobby information and
# events, the push token, the accounts after a connection; the push
# module's test access shows what a connection asked of the device.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/platform/source/linux)
