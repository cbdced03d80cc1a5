# Linux on another processor with Debian's cross compiler for TRIPLET (the name of the toolchain
# file that includes this one); the target's programs, tests included, run under qemu-user.
# Libraries for the target come from Debian's multiarch packages, or from CMAKE_SYSROOT when one is
# given (scripts/cross.sh unpacks them there).
get_filename_component(triplet ${CMAKE_PARENT_LIST_FILE} NAME_WE)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
# No binfmt handler is assumed: qemu is told where the target's loader and C library are.
if(CMAKE_SYSROOT)
    # Everything for the target is in the root, and only there.
    set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} -L ${CMAKE_SYSROOT})
elseif(EXISTS /usr/lib/${triplet}/libc.so.6)
    # Debian's multiarch C library, which the multiarch libraries were built against.
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR})
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} -L /usr/${triplet})
endif()
# pkg-config reads the target's files, not this machine's.
set(ENV{PKG_CONFIG_LIBDIR} ${CMAKE_SYSROOT}/usr/lib/${triplet}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)
# Qt's build tools (moc, uic, rcc) run on this machine.
set(QT_HOST_PATH /usr)
