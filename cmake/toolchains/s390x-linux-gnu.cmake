# IBM Z (s390x), big-endian; long double has a 113-bit significand here.
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu.cmake)
