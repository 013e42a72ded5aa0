# Move generation and the decision nodes on fixed positions of the shipped
# card catalogue: on the rules tests' table, and on games built as the
# program builds them for the decision searches.
include(${CMAKE_CURRENT_SOURCE_DIR}/aisupport/world.cmake)
