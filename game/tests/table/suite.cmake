# The program played at the table: the platform layer, the application
# object and the game run as the program's entry runs them, driven through
# SDL's event queue in a 1280 x 800 window. Under xvfb-run (scripts/test.sh)
# the OpenGL back end draws and screenshots are kept beside the test
# program; under SDL's dummy driver the no-op renderer runs the same games.
# One CTest entry per test, labelled "table"; the video driver comes from the
# caller's environment.
#
# The driver, its steps and its seats are a library of their own
# (`game_table_support`), which the online gate's clients link too.
add_library(game_table_support STATIC ${CMAKE_CURRENT_SOURCE_DIR}/table/driver/TableDriver.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/table/driver/TableSteps.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/table/driver/TableSeat.cpp)
add_dependencies(game_table_support rom_data ui_art_data atlas_data card_art font_data)
target_compile_definitions(game_table_support PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
target_include_directories(game_table_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/table/driver
                           PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/images ${PROJECT_SOURCE_DIR}/platform/source/generic)
# The seats of a replayed game are compared as the rules tests describe them.
target_link_libraries(game_table_support PUBLIC game_pointer_support game_rules_describe PkgConfig::SDL2
                      PRIVATE PkgConfig::PNG OpenGL::GL)
vurn_relocate_path_definitions(game_table_support)

target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL game_table_support)
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/images
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
set(suite_own_tests TRUE)
# A test of the suite drawn on OpenGL under the caller's driver (xvfb-run
# with x11), `filter` choosing its case; `cost` in rough seconds.
function(table_caller_driver_test name filter cost)
  add_test(NAME ${name} COMMAND ${suite_target} --gtest_filter=${filter} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES
    LABELS table
    TIMEOUT 900
    COST ${cost}
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/table/cache")
endfunction()
foreach(table_test MenuPath PassAndPlay EndingTurnsAgainstTheComputer EndingTurnsAgainstTheComputerReplayedOnTap)
  add_test(NAME ${suite_target}_${table_test} COMMAND ${suite_target} --gtest_filter=Table.${table_test}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # Drawn by Mesa's software renderer: minutes on a busy machine. The COST
  # values (rough seconds) make CTest start the longest tests first when it
  # has no timings of an earlier run.
  set_tests_properties(${suite_target}_${table_test} PROPERTIES
    LABELS table
    TIMEOUT 1500
    COST 300
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/table/cache")
endforeach()
# Games played move by move: tens of thousands of frames, which the OpenGL
# back end under Mesa's software driver draws at about ten a second; they
# run on the no-op renderer whatever the caller's driver.
foreach(table_test FirstRoundsAgainstALevelZeroComputer FirstRoundsOfPassAndPlayWithBothSeatsPlayed
        TwoPlayersAgainstALevelZeroComputerToTheEnd PassAndPlayToTheEnd FourPlayersAgainstThreeLevelOneComputersToTheEnd)
  add_test(NAME ${suite_target}_${table_test} COMMAND ${suite_target} --gtest_filter=Table.${table_test}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${suite_target}_${table_test} PROPERTIES
    LABELS table
    TIMEOUT 600
    COST 200
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/table/cache")
endforeach()
# The board at each window shape it is laid out for, drawn on OpenGL in
# SDL's offscreen driver (whatever the X screen), its frame kept beside the
# test program.
foreach(board_size 1000x625 1000x750 1008x567 1000x500 940x752 700x760)
  add_test(NAME ${suite_target}_Board${board_size} COMMAND ${suite_target}
           --gtest_filter=Sizes/BoardAtSize.EveryBuildingUnitAndBankIsHitWhereItIsDrawn/${board_size}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${suite_target}_Board${board_size} PROPERTIES
    LABELS table
    TIMEOUT 600
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/table/cache")
endforeach()
# The dialogs of the whole games above, loaded from the moments those games
# saved and drawn on OpenGL under the caller's driver (xvfb-run with x11).
add_test(NAME ${suite_target}_DialogsOfWholeGames COMMAND ${suite_target}
         --gtest_filter=Screens.DialogsOfWholeGamesDrawnAt1280x800
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(${suite_target}_DialogsOfWholeGames PROPERTIES
  LABELS table
  TIMEOUT 1500
  FIXTURES_REQUIRED table_moments
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/table/cache")
set_tests_properties(${suite_target}_TwoPlayersAgainstALevelZeroComputerToTheEnd ${suite_target}_PassAndPlayToTheEnd
                     ${suite_target}_FourPlayersAgainstThreeLevelOneComputersToTheEnd
                     PROPERTIES FIXTURES_SETUP table_moments)
# A person signs in at vurn-testserver and opens the online lobby; in the
# second test the lobby and its session detail are laid out again as the
# window is sized to one shape after another. Drawn on OpenGL under the
# caller's driver (xvfb-run with x11, an X screen of at least 1280 x 800).
vurn_online_suite(${suite_target})
# The same in German: the lobby and the friends panel read German.
foreach(online OnlineLobby:SignInFromTheOnlineButtonOpensTheLobbyWithItsLists
               OnlineLobbyGerman:InGermanTheLobbyAndTheFriendsPanelReadGerman
               OnlineLobbyResized:LobbyAndSessionDetailLayThemselvesOutForEachWindowShape)
  string(REPLACE ":" ";" online ${online})
  list(GET online 0 online_name)
  list(GET online 1 online_case)
  table_caller_driver_test(${suite_target}_${online_name} OnlineTable.${online_case} 60)
  vurn_online_test(${suite_target}_${online_name})
endforeach()
# The main menu and the board laid out again as the window is sized to one
# shape after another (xvfb-run with x11, an X screen of at least 1280 x 800).
foreach(resized_test MenuLaysItselfOutForEachWindowShape EachWindowShapeTheBoardIsSizedToLaysItOutAgain)
  table_caller_driver_test(${suite_target}_Resized${resized_test} *.${resized_test} 120)
endforeach()
# The menus' own screens (settings, challenges, statistics, achievements)
# left open while the window is sized to one shape after another, each shape
# compared with the screen opened at it in a program of its own; in English
# and in German (xvfb-run with x11, an X screen of at least 1280 x 800).
foreach(language EN DE)
  foreach(screen Settings Challenges Statistics Achievements)
    table_caller_driver_test(${suite_target}_Resized${screen}${language}
                             Languages/ResizedMenus.${screen}LayThemselvesOutAsOpenedAtEachWindowShape/${language} 150)
  endforeach()
endforeach()
# A card's detail left open on the board while the window is sized to one
# shape after another, then shown afresh in a tall, narrow window; in
# English and in German (xvfb-run with x11, an X screen of at least
# 1280 x 800).
foreach(language EN DE)
  table_caller_driver_test(${suite_target}_ResizedCardDetail${language}
                           Languages/ResizedBoard.CardDetailAndBoardLayThemselvesOutForEachWindowShape/${language} 150)
endforeach()
# Escape on each notice of the main menu's Extras page closes the notice
# alone (xvfb-run with x11).
table_caller_driver_test(${suite_target}_MenuNotices MenuNotices.EscapeClosesTheNoticeOnTopAndNothingUnderIt 60)
table_caller_driver_test(${suite_target}_TrainingNotice MenuNotices.TheTrainingNoticeLeavesTheSetUpsTitleUncovered 60)
# The main menu, set-up and board in each translated language, drawn on
# OpenGL under the caller's driver (xvfb-run with x11).
foreach(language CS DE ES ZH KO)
  table_caller_driver_test(${suite_target}_Language${language}
                           Translated/Language.MenuSetUpAndBoardReadInTheLanguage/${language} 90)
endforeach()
# The new-game set-up with a seat's window, the profile screen's account
# forms and, signed in at vurn-testserver, the friends panel, each laid out
# again as the window is sized to one shape after another, in English and
# in German (xvfb-run with x11, an X screen of at least 1280 x 800).
foreach(language EN DE)
  foreach(resized SetUp:SetUpAndItsSeatsLayThemselvesOutForEachWindowShape
                  Profile:ProfileScreenFormsKeepWhatWasTypedForEachWindowShape
                  Friends:FriendsPanelLaysItselfOutForEachWindowShape)
    string(REPLACE ":" ";" resized ${resized})
    list(GET resized 0 resized_name)
    list(GET resized 1 resized_case)
    set(resized_test ${suite_target}_Resized${resized_name}${language})
    table_caller_driver_test(${resized_test} Languages/ResizedScreens.${resized_case}/${language} 60)
    if(resized_name STREQUAL "Friends")
      vurn_online_test(${resized_test})
    endif()
  endforeach()
endforeach()
