# Move simulation and the search node's executor, on fixed positions of
# games built with the shipped card catalogue and on a scripted game played
# on seats with their boards.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/seatreplay
                           ${CMAKE_CURRENT_SOURCE_DIR}/seatcivil ${CMAKE_CURRENT_SOURCE_DIR}/cardvisuals
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/framework/tests/components
                           ${PROJECT_SOURCE_DIR}/framework/tests/support)
add_dependencies(${suite_target} rom_data)
