# Builds the game for the browser with Debian's emscripten:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten-toolchain.cmake
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emcmake's emulator asks node for a flag that node 20 refuses; the tests run under plain node.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node CACHE FILEPATH "Runs the wasm test programs" FORCE)

# The optimizer's scripts need acorn, which Debian keeps among its node modules.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The missing ranges algorithms before every file, so the core compiles unchanged; exceptions on,
# because the tests' fake window throws to end the program. The module is sent on every first
# visit, so its release is built for size, with link-time optimization (a twelfth less again).
# Both forced, as a build folder keeps the flags it was first configured with.
set(CMAKE_CXX_FLAGS "-include ${CMAKE_CURRENT_LIST_DIR}/emscripten/ranges_algorithms.h -fexceptions"
    CACHE STRING "Flags of every build of the page" FORCE)
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG" CACHE STRING "Flags of the page's release build" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
