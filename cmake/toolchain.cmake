set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Werror
    -Wno-missing-field-initializers # designated initialisers leave fields out on purpose
    -Wno-restrict                   # GCC 12 raises it falsely inside std::string
    -ffp-contract=off               # several rules depend on exact float rounding
)
if(CMAKE_CXX_FLAGS MATCHES "-O2")
    # GCC 12's optimiser raises these falsely inside the standard library; the sanitizers find the real cases.
    add_compile_options(-Wno-array-bounds -Wno-free-nonheap-object -Wno-maybe-uninitialized
                        -Wno-stringop-overflow -Wno-stringop-overread)
endif()
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are hashed relative to the checkout, so that several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
