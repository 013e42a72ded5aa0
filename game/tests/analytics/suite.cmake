# The facade tests record tagged events with the framework tests' recording interface.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/framework/tests/support)
