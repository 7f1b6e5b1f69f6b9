# The language, the warnings, the build types, and the tools that make a build fast where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Each function in a section of its own lets the linker leave out those that nothing calls: the system maps the game's
# code in blocks around each page used, so less of it is resident.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -ffunction-sections")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Wl,--gc-sections")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Werror -pthread)
# Designated initialisers leave members out on purpose.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 raises these falsely, from inside the headers of the standard library and of Bullet.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
add_link_options(-pthread)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share results, precompiled headers included. Without the inode
  # cache those would be hashed anew for every file, which takes longer than many a file does to compile.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
