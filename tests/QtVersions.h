#pragma once

// What differs between the Qt lines the tests are built on (Debian 12's 6.4, Debian 13's 6.8),
// evened out in one place. Every QtTest program reads it first (the target valutix_qtest,
// tests/CMakeLists.txt).

#include <QTest>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
// Qt 6.8's QTRY_* macros store the timeout's std::chrono count (a long) in an int in the caller's
// code, which -Wconversion reports at every use; the same loop, with the narrowing said aloud.
#undef QTRY_IMPL
// clang-format off
#define QTRY_IMPL(expr, timeoutAsGiven) \
    const int qt_test_timeoutValue = [&] { \
        using namespace std::chrono_literals; \
        return static_cast<int>(std::chrono::milliseconds{timeoutAsGiven}.count()); \
    }(); \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50; \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) } \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
// clang-format on
#endif

// Whether Qt has an accessibility announcement event (6.8), which the program's spoken result uses
// in place of a notification that appears (windows/accessibility/ResultAnnouncer).
inline constexpr bool kAnnouncementEvent = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
