# The net client against vurn-testserver: login, connection, the numbered
# stream and its resend, the server's disconnection messages.
vurn_online_suite(${suite_target})
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../netclient)
