# The lobby between signed-in clients over vurn-testserver.
vurn_online_suite(${suite_target})
