# Cross-builds for arm64 Linux with Debian's cross compiler and the arm64 libraries of a multiarch
# install (scripts/test-arm64 sets both up). Test programs run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries live beside the host's under /usr; only their own folders may answer.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the arm64 libraries")

find_program(CURVED_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
# The multiarch install puts the arm64 loader at /lib, where the emulator looks by default.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CURVED_QEMU_AARCH64})
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")  # a note on an ABI change of GCC 10, which nothing of ours crosses
