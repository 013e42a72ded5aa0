# The tests make their own Ogg Vorbis tracks.
target_link_libraries(${suite_target} PRIVATE PkgConfig::VORBISENC PkgConfig::VORBISFILE)
