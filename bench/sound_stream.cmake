# Music made by the sound generator; OpenAL buffers and bare vorbisfile.
target_link_libraries(bench_${name} PRIVATE soundsynth PkgConfig::OPENAL PkgConfig::VORBISFILE)
