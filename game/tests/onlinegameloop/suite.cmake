# Two signed-in game objects play one online game over vurn-testserver:
# the same events on both, the server's turns, time-outs and results; a
# whole game takes over a minute.
set(suite_cost 120)
# Its tests move the server's clock on past a turn's time, which would time
# out the turns of every other suite on a shared server: a server of its own.
vurn_online_suite(${suite_target} OWN_SERVER)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/onlinesupport)
