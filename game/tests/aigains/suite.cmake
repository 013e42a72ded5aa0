# The computer opponent's estimate of what a civilisation can still gain
# from cards: card weights, taking probabilities and per-card ratings, on
# positions of games built with the shipped card catalogue.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
