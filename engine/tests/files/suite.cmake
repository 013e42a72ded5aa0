# The fixture starts the platform's file module itself, which needs the
# device module's internal start-up marks.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
