# The phases of the computer opponent's potential-gains estimate, one at a
# time, on search roots of games built with the shipped card catalogue.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
