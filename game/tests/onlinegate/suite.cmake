# The online gate: the program played online by three client processes
# (game_online_gate_client, from client/) against a vurn-testserver of the
# test's own, started by the test program, which passes facts between the
# clients, scripts the server's faults and clock and checks the reports.
# Its own server: the lobby's counters must count the gate's users alone.
file(GLOB gate_client_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/onlinegate/client/*.cpp)
add_executable(game_online_gate_client ${gate_client_sources})
target_link_libraries(game_online_gate_client PRIVATE game game_table_support GTest::gtest Threads::Threads
                      OpenSSL::SSL OpenSSL::Crypto)
target_include_directories(game_online_gate_client PRIVATE ${PROJECT_SOURCE_DIR}/tools/testserver/support)
target_compile_definitions(game_online_gate_client PRIVATE VURN_TESTSERVER_EXE="$<TARGET_FILE:vurn-testserver>")
add_dependencies(game_online_gate_client vurn-testserver testserver_certs)
vurn_relocate_path_definitions(game_online_gate_client)
vurn_lean_test_program(game_online_gate_client)

vurn_online_suite(${suite_target} OWN_SERVER)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/onlinegate/client)
target_compile_definitions(${suite_target} PRIVATE GATE_CLIENT_EXE="$<TARGET_FILE:game_online_gate_client>")
add_dependencies(${suite_target} game_online_gate_client)
set(suite_own_tests TRUE)
# Two players' whole live game with the pointer, in real time against the
# server's clock: minutes.
add_test(NAME game_online_gate COMMAND ${suite_target} --gtest_filter=OnlineGate.*
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(game_online_gate PROPERTIES
  LABELS "game;online"
  TIMEOUT 1500
  COST 400
  RESOURCE_LOCK onlinegate
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/onlinegate/cache")
# The same run on OpenGL (Mesa) in the caller's X server, as the programs
# played at the table (label "table": scripts/test.sh runs it under
# xvfb-run), drawing only the key moments it keeps as screenshots in
# onlinegate/screens/<role>/. The two runs take turns: each paces its
# clients on the real clock.
add_test(NAME game_online_gate_screens COMMAND ${suite_target} --gtest_filter=OnlineGateScreens.*
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(game_online_gate_screens PROPERTIES
  LABELS "game;online;table"
  TIMEOUT 1500
  COST 400
  RESOURCE_LOCK onlinegate
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/onlinegate/cache")
# A turn ended while the server is stopped and the board left by the
# connection panel's "Go to menu" (then also with the program closed): the
# turn reaches the server once the server is back. Minutes: two games set up
# and the clients' waits for the server.
add_test(NAME game_online_gate_left COMMAND ${suite_target} --gtest_filter=OnlineGateLeft*
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(game_online_gate_left PROPERTIES
  LABELS "game;online"
  TIMEOUT 1500
  COST 300
  RESOURCE_LOCK onlinegate
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/onlinegate/cache")
