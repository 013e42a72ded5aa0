# The developer console's account-server box and its sign-in from the
# "Profiles" window on ImGui frames, against vurn-testserver.
vurn_online_suite(${suite_target})
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/framework/tests/console)
