# The rating question after a won game, on a game started as the program
# starts one and answered by mouse events through SDL's queue (the pointer
# test library).
target_link_libraries(${suite_target} PRIVATE game_pointer_support)
