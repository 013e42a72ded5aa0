# The framework game object against vurn-testserver: its notices, the
# lobby information, the game-centre link and the connected accounts.
vurn_online_suite(${suite_target})
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/framework/tests/gameanswers)
