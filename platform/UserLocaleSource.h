#pragma once

// The source of the user's separators in this build: with Qt, the window program's own; without
// it, the system's.
#ifdef VALUTIX_QT
#include "SystemLocaleSource.h"
using UserLocaleSource = SystemLocaleSource;
#elif defined(_WIN32)
#include "WindowsLocaleSource.h"
using UserLocaleSource = WindowsLocaleSource;
#else
#include "PosixLocaleSource.h"
using UserLocaleSource = PosixLocaleSource;
#endif
