# Temporary drives are marked ready through the platform's internal header.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/framework/tests/support)
