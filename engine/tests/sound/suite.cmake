# Sounds made by the generator's synthesis code; OpenAL for reading sources.
target_link_libraries(${suite_target} PRIVATE soundsynth PkgConfig::OPENAL)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/soundsupport)
