# 64-bit Arm Linux with Debian's cross compiler; libraries of the target (MPFR, GMP) come from
# the arm64 architecture (dpkg --add-architecture arm64). The tests run under qemu-user.
# There is no x87 unit: long double is IEEE quadruple precision and the calculation takes its
# portable path.
#   cmake -S . -B build/cross-aarch64 -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake -DFUSE_BUILD_WINDOW=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Debian's multiarch layout: the target's libraries in /usr/lib/aarch64-linux-gnu, its
# headers in /usr/include (shared) and /usr/include/aarch64-linux-gnu. Packages are searched
# only for the target, so the build machine's own GoogleTest is not taken by mistake.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(FUSE_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${FUSE_QEMU_AARCH64};-L;/usr/aarch64-linux-gnu)
