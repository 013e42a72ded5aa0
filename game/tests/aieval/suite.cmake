# The computer opponent's static evaluation: ratings, weights and the
# value of positions of games built with the shipped card catalogue, and
# of seeded games played by scripted seats.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/seatreplay
                           ${CMAKE_CURRENT_SOURCE_DIR}/seatcivil ${CMAKE_CURRENT_SOURCE_DIR}/cardvisuals
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/framework/tests/components
                           ${PROJECT_SOURCE_DIR}/framework/tests/support)
