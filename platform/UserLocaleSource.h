#pragma once

// The source of the user's separators in this build: on Windows, the system's; on Linux with Qt,
// the window program's own; without it, the C library's.
#if defined(_WIN32)
#include "WindowsLocaleSource.h"
using UserLocaleSource = WindowsLocaleSource;
#elif defined(VALUTIX_QT)
#include "SystemLocaleSource.h"
using UserLocaleSource = SystemLocaleSource;
#else
#include "PosixLocaleSource.h"
using UserLocaleSource = PosixLocaleSource;
#endif
