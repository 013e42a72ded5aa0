# The console log and command line on ImGui frames without a renderer; the
# console windows on a test game object with temporary drives for their
# saved switches.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests)
