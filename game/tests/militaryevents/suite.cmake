# The politics-and-actions state's political, military and end-of-turn
# events on seats of the shipped catalogue, and the inconsistency reports
# posted to a loopback HTTPS server of the netlib test support (trusted
# through its test certificate authority).
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/tableau
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules ${CMAKE_CURRENT_SOURCE_DIR}/seat
                           ${CMAKE_CURRENT_SOURCE_DIR}/seatmilitary ${CMAKE_CURRENT_SOURCE_DIR}/turns
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/netlib/tests
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE Boost::boost OpenSSL::SSL OpenSSL::Crypto)
# The lobby filing helper of the framework tests (the turns world files sessions with it).
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/framework/tests/support)
