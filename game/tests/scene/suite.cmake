# The board runs on the card test world's catalogue and the Noop renderer.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene)
# Temporary drives for the game object's save paths are marked ready
# through the platform's internal header.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
