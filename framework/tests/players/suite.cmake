# The shared test game, and the platform's internal start-up marks that its
# fixture sets when it starts the file module itself.
target_include_directories(${suite_target} PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/support
  ${PROJECT_SOURCE_DIR}/platform/source/generic)
