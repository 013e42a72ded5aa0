# Account-server requests against vurn-testserver's account endpoint.
vurn_online_suite(${suite_target})
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../login)
