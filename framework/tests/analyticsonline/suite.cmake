# The analytics client's uploads to vurn-testserver's analytics endpoint.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/platform/source/linux)
vurn_online_suite(${suite_target})
