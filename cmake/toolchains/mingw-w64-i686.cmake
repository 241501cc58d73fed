# 32-bit Windows with Debian's MinGW-w64 (posix thread model); the tests run under Wine's
# 32-bit loader (wine32 from the i386 architecture).
#   cmake -S . -B build/cross-win32 -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-i686.cmake -DFUSE_BUILD_WINDOW=OFF
set(CMAKE_SYSTEM_NAME Windows)
# "x86", so that the project compiles doubles for SSE2 as on any 32-bit x86.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(FUSE_MINGW_TRIPLE i686-w64-mingw32)
set(FUSE_WINE_ARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
