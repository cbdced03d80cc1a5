# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix: the POSIX
# thread model, which std::thread and Qt need). Libraries, headers and CMake packages come from the
# target's own tree only, never from the build machine's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VALUTIX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VALUTIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VALUTIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VALUTIX_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VALUTIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config too: the build machine's .pc files describe Linux libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${VALUTIX_MINGW_TRIPLET}/lib/pkgconfig)
