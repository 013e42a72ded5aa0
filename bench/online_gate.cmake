# The echo runs against vurn-testserver as bench_net_roundtrip's does; the
# framing reads the whole-game tests' recorded four-seat game.
include(${CMAKE_CURRENT_SOURCE_DIR}/net_roundtrip.cmake)
target_compile_definitions(bench_${name} PRIVATE
                           VURN_RECORDED_GAME="${CMAKE_SOURCE_DIR}/game/tests/data/wholegame/FourSeatsLevel0.events")
