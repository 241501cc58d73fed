# Shared by the two MinGW-w64 toolchain files, which set FUSE_MINGW_TRIPLE and FUSE_WINE_ARCH.
set(CMAKE_C_COMPILER ${FUSE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FUSE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${FUSE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${FUSE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry their runtime (libstdc++, libgcc, winpthread) inside: an .exe that runs
# from any folder, on Windows as under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest, and gtest_discover_tests' listing of the tests, run the programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../../tests/cross/wine-run;${FUSE_WINE_ARCH})
