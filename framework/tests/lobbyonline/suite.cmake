# The lobby between signed-in clients over vurn-testserver. The tests read
# the server's lobby-wide counts (dropped requests, users online), which
# other suites would change meanwhile: a server of its own.
vurn_online_suite(${suite_target} OWN_SERVER)
