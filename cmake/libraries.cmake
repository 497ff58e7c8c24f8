find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(sdl REQUIRED sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(engine_extras REQUIRED IMPORTED_TARGET box2d gmp icu-uc libcrypto libcurl libunibreak libzip vorbisfile zlib)
find_package(Boost 1.74 REQUIRED)
pkg_check_modules(server_extras REQUIRED IMPORTED_TARGET openssl sqlite3)

# SDL's own compile flags define feature macros that would void the precompiled header: include it as <SDL2/SDL.h>.
add_library(sdl INTERFACE)
target_link_libraries(sdl INTERFACE ${sdl_LINK_LIBRARIES})

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE sdl PkgConfig::imgui PkgConfig::engine_extras)

add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE Boost::headers PkgConfig::server_extras Threads::Threads)
