# The analytics client headless, with its clock stepped: the event folder,
# the consent, the send ticks against an HTTP queue that never answers.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/platform/source/linux)
