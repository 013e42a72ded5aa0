# The built program is started as its own process, from the build's rom
# tree, and its window is read through libX11.
find_package(X11 REQUIRED)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                                                 VURN_APP_PATH="$<TARGET_FILE:vurn>")
target_link_libraries(bench_${name} PRIVATE X11::X11)
add_dependencies(bench_${name} vurn rom_data ui_art_data atlas_data card_art font_data)
