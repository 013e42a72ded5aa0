# The framework's users of the HTTP queue against vurn-testserver's web
# routes: language packs, the HTTPTEST command and the download screens.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests)
vurn_online_suite(${suite_target})
