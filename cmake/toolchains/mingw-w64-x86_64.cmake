# 64-bit Windows with Debian's MinGW-w64 (posix thread model); the tests run under Wine.
#   cmake -S . -B build/cross-win64 -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DFUSE_BUILD_WINDOW=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(FUSE_MINGW_TRIPLE x86_64-w64-mingw32)
set(FUSE_WINE_ARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
