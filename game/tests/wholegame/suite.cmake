# Whole computer-only games on the shipped card catalogue, run by the
# headless runner. Each game is its own CTest entry (a gtest filter), so
# the games run in parallel; they carry the label "wholegame" as well.
# The recorded logs of the games (see RecordedGames.h for re-recording).
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards"
                           WHOLEGAME_RECORDS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data/wholegame")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE game_rules_describe)

set(suite_own_tests TRUE)
foreach(entry
        "TwoSeatsLevel0:Table/WholeGames.*/TwoSeatsLevel0"
        "ThreeSeatsLevel0:Table/WholeGames.*/ThreeSeatsLevel0"
        "FourSeatsLevel0:Table/WholeGames.*/FourSeatsLevel0"
        "TwoSeatsLevel1:Table/WholeGames.*/TwoSeatsLevel1"
        "TwoSeatsLevel2:Table/WholeGames.*/TwoSeatsLevel2"
        "TwoSeatsLevel3:Table/WholeGames.*/TwoSeatsLevel3"
        "SameSeed:Reproduction.TheSameSeed*"
        "SaveAndReload:Reproduction.AGameSaved*"
        "Replay:Reproduction.AFinishedGames*"
        "EnglishTables:EnglishTables.*"
        "TranslatedTables:Shipped/TranslatedTables.*:ShippedTables.*")
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 filter)
  add_test(NAME ${suite_target}_${name} COMMAND ${suite_target} --gtest_filter=${filter}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${suite_target}_${name} PROPERTIES
    LABELS "${T_LAYER};wholegame"
    TIMEOUT 400
    ENVIRONMENT "${suite_test_environment}")
endforeach()
