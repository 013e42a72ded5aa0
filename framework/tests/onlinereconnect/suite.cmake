# A running online game over vurn-testserver: the connection drops and the
# game object signs in again, re-enters the session and resends what waited.
vurn_online_suite(${suite_target})
