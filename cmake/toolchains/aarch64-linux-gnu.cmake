# 64-bit ARM (arm64), little-endian; long double has a 113-bit significand here.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
