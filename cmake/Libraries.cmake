# Third-party libraries, all from the packages in tools/setup/packages.txt.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(platform REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 harfbuzz libunibreak box2d openal sndfile libpng stb pugixml spdlog libsodium)
pkg_check_modules(storage REQUIRED IMPORTED_TARGET sqlite3 libsodium)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 cairo fluidsynth sndfile libpng pugixml libsodium)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::platform)
