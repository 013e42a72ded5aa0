# Two computers signed in to one account over vurn-testserver; each has a
# temporary drive of its own, marked ready through the platform's internal header.
vurn_online_suite(${suite_target})
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
