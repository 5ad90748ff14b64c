# Lays out share/zorvane beside bin/, the same in the build folder and in an installed copy:
# assets/ (the sources), baked/ (atlases and sound files) and fonts/.
set(share ${CMAKE_BINARY_DIR}/share/zorvane)
file(MAKE_DIRECTORY ${share}/baked ${share}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${share}/assets SYMBOLIC)

foreach(font
        truetype/play/Play-Regular.ttf
        truetype/play/Play-Bold.ttf
        truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
        truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf
        truetype/motoya-l-cedar/MTLc3m.ttf
        truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
    file(COPY /usr/share/fonts/${font} DESTINATION ${share}/fonts FOLLOW_SYMLINK_CHAIN)
endforeach()

zorvane_sources(bake_sources tools/bake)
add_executable(zorvane-bake ${bake_sources})
target_compile_options(zorvane-bake PRIVATE -O2)
target_include_directories(zorvane-bake PRIVATE tools src)
target_link_libraries(zorvane-bake PRIVATE PkgConfig::baking fmt::fmt Threads::Threads)
# Runs in every build; the baker itself knows what is up to date.
add_custom_target(bake ALL COMMAND zorvane-bake ${CMAKE_SOURCE_DIR} ${share}/baked COMMENT "Baking art and sound")

# The developers' scenes and prefabs stay out: only their own program, which is not installed either, reads them.
install(DIRECTORY assets ${share}/baked ${share}/fonts DESTINATION share/zorvane REGEX "/assets/devtools$" EXCLUDE)
