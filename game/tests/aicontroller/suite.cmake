# The computer opponent's turn steps, politics and event choices, on
# fixed positions of games built with the shipped card catalogue.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
