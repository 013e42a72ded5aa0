# The tutorial on the Noop renderer: a fake script on the card test world's
# catalogue, and the real set-up on the shipped catalogue.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic)
