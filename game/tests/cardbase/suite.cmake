# The card base and the token banks on a game scene of the test catalogue,
# on the Noop renderer.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene)
