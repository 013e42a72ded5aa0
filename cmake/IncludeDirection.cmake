# Checks which folders of the game may include which: run as
#   cmake -DGAME_DIR=<game folder> -P IncludeDirection.cmake
# Fails, naming file, line and header, when a source or header of a folder
# includes a header that lives in a folder it must not see. A header is
# known by its file name, as the include paths resolve it.
#
# The rules and the computer opponents see no screen. The card layer
# (cards/: definitions and their loader, decks, the card row's image, the
# card registry, rating details, rules texts, atomic changes and
# transactions) sees no screen either: every card visual lives in
# cardviews/ (the civil and military card visuals and their base, the
# building image area, the card pictures, the card row and its slots), and
# the card layer reaches them only through the interfaces it declares
# (VURNCardIdentity.h, VURNCardMaker.h, VURNCardRowImage.h).
#
# folder   folders whose headers it must not include
set(rules_forbidden scene ui)
set(ai_forbidden scene ui)
set(cards_forbidden scene ui menus tutorial app cardviews)

cmake_minimum_required(VERSION 3.25)

if(NOT GAME_DIR)
  message(FATAL_ERROR "IncludeDirection: GAME_DIR is not set")
endif()

set(violations)
foreach(folder rules ai cards)
  set(forbidden_headers)
  foreach(hidden ${${folder}_forbidden})
    file(GLOB headers RELATIVE ${GAME_DIR}/${hidden} ${GAME_DIR}/${hidden}/*.h)
    list(APPEND forbidden_headers ${headers})
  endforeach()
  file(GLOB sources ${GAME_DIR}/${folder}/*.h ${GAME_DIR}/${folder}/*.cpp ${GAME_DIR}/${folder}/*.inc)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
      get_filename_component(name ${header} NAME)
      if(name IN_LIST forbidden_headers)
        file(RELATIVE_PATH shown ${GAME_DIR} ${source})
        list(APPEND violations "${shown} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " listed)
  message(FATAL_ERROR "Includes against the folder direction:\n  ${listed}")
endif()
message(STATUS "Include direction holds in ${GAME_DIR}")
