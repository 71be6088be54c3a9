# Cross-compiles for 64-bit ARM (the phones' processor) with Debian's cross compilers and its
# multiarch :arm64 libraries, and runs what it builds (tests, test discovery) through qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config of the target")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

# Programs run on the build machine; libraries and packages come from the target's multiarch paths.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
