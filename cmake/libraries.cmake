find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(engine_extras REQUIRED IMPORTED_TARGET box2d gmp libcrypto libcurl libunibreak libzip zlib)
pkg_check_modules(server_extras REQUIRED IMPORTED_TARGET cpp-httplib openssl sqlite3)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::sdl PkgConfig::imgui PkgConfig::engine_extras)

add_library(server_libraries INTERFACE)
target_link_libraries(server_libraries INTERFACE PkgConfig::server_extras Threads::Threads)
