# The computer opponent's search driver, turn descriptions and beliefs, on
# fixed positions of games built with the shipped card catalogue.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
