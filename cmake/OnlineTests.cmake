# Tests of the online client talk to vurn-testserver (tools/testserver). The
# CTest fixture "testserver" starts one server on a free port for the whole
# run and stops it afterwards; its ready file tells the tests where it is.
# A test program run by hand starts a private server instead.
#
# A suite.cmake calls vurn_online_suite(${suite_target}): the suite is
# labelled "online" beside its layer, requires the fixture, and may include
# "TestServerClient.h" (tools/testserver/support).
set(VURN_TESTSERVER_READY ${CMAKE_BINARY_DIR}/tools/testserver/fixture/ready.txt)

# vurn_online_suite(target OWN_SERVER): the suite's tests read lists the
# whole server shares (the lobby's open sessions and counts) or move the
# server's clock on, so the program starts a server of its own instead of
# the fixture's.
function(vurn_online_suite target)
  cmake_parse_arguments(ONLINE "OWN_SERVER" "" "" ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/testserver/support)
  target_link_libraries(${target} PRIVATE OpenSSL::SSL OpenSSL::Crypto)
  target_compile_definitions(${target} PRIVATE VURN_TESTSERVER_EXE="$<TARGET_FILE:vurn-testserver>")
  add_dependencies(${target} vurn-testserver testserver_certs)
  set(suite_online TRUE PARENT_SCOPE)
  set(suite_online_own_server ${ONLINE_OWN_SERVER} PARENT_SCOPE)
endfunction()

# For a test added by hand (vurn_add_test_suites does this for the suites).
function(vurn_online_test test)
  set_property(TEST ${test} APPEND PROPERTY LABELS online)
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED testserver)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "VURN_TESTSERVER_READY=${VURN_TESTSERVER_READY}")
endfunction()
