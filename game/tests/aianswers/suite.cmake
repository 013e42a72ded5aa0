# The computer opponent's answers to decisions, its colonisation bids and
# sacrifices and its pact answers, on positions of games built with the
# shipped card catalogue.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
