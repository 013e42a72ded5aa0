# Turns of a game started as the program starts one, played on its board by
# pointer actions only (the pointer test library), the moves chosen by a
# level-0 controller for the seat this device plays.
target_link_libraries(${suite_target} PRIVATE game_pointer_support)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/pointerturns)
# The seats of a replayed game are compared as the rules tests describe them.
target_link_libraries(${suite_target} PRIVATE game_rules_describe)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/rules)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")

# The seeds in groups of a few, each group its own CTest entry, so that
# ctest -j spreads them; the rest (the other tests and any seed in no
# group) forms one more entry.
set(suite_own_tests TRUE)
set(grouped "")
set(entries "")
foreach(group "A:7,4,8,9" "B:15,3,10,6" "C:11,23,38,27" "D:66,53,24,67" "E:149,213,476,370" "F:934,117,814")
  string(REPLACE ":" ";" parts "${group}")
  list(GET parts 0 name)
  list(GET parts 1 seeds)
  string(REPLACE "," ";" seeds "${seeds}")
  set(filter "")
  foreach(seed ${seeds})
    list(APPEND filter "Seeds/PointerTurnsOfSeed.*/Seed${seed}")
  endforeach()
  list(APPEND grouped ${filter})
  string(REPLACE ";" ":" filter "${filter}")
  list(APPEND entries "Seeds${name}" "${filter}")
endforeach()
# The moves made from set-up positions, in two entries of their own, and the
# seeds played on the drawn board.
foreach(group "SetUpsPactsAndPlanning:SetUpPositions/PactOffer.*,SetUpPositions/PactAnswer.*,SetUpPositions/PlanningChoice.*"
              "SetUpsCastle:SetUpPositions/Castle*" "OpenGL:Seeds/PointerTurnsOnOpenGL.*")
  string(REPLACE ":" ";" parts "${group}")
  list(GET parts 0 name)
  list(GET parts 1 filter)
  string(REPLACE "," ";" filter "${filter}")
  list(APPEND grouped ${filter})
  string(REPLACE ";" ":" filter "${filter}")
  list(APPEND entries "${name}" "${filter}")
endforeach()
string(REPLACE ";" ":" grouped "${grouped}")
list(APPEND entries "Rest" "*-${grouped}")
list(LENGTH entries count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET entries ${i} name)
  list(GET entries ${j} filter)
  add_test(NAME ${suite_target}_${name} COMMAND ${suite_target} --gtest_filter=${filter}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${suite_target}_${name} PROPERTIES
    LABELS "${T_LAYER}"
    TIMEOUT 600
    ENVIRONMENT "${suite_test_environment}")
endforeach()
# The frames of the turns drawn on OpenGL.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL)
