# The client's frames against vurn-testserver on loopback.
vurn_online_suite(${suite_target})
