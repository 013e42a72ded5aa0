# The computer opponent's military risk estimates and event gains, on
# positions of games built with the shipped card catalogue.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
