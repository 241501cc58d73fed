# WebAssembly with Debian's Emscripten (packages emscripten and node-acorn); the programs and
# the tests run under Node (tests/cross/wasm-run). There is no x87 unit: long double is IEEE
# quadruple precision and the calculation takes its portable path.
#   cmake -S . -B build/cross-wasm -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-emscripten.cmake -DFUSE_BUILD_WINDOW=OFF
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)  # Emscripten would call it x86
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The calculation reports its faults as C++ exceptions, which Emscripten leaves off by default.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# One file for Node: the module inside the JavaScript (no fetch of a .wasm beside it), the
# process's own standard streams and files (NODERAWFS), its exit status passed on.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1")

# Emscripten's optimiser runs under Node and needs Debian's acorn module.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../tests/cross/wasm-run)
