# Chooses the backend of the extended arithmetic (VALUTIX_EXTENDED) and sets:
#   VALUTIX_LONG_DOUBLE_IS_X87  long double is the x87's 80-bit format here
#   VALUTIX_EXTENDED_BACKEND    X87 or MPFR, what the core computes with
#   MPFR::MPFR                  where MPFR is found: needed by its backend, else for the comparison of both
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64 &&
              std::numeric_limits<long double>::max_exponent == 16384);
int main() {}
]] VALUTIX_LONG_DOUBLE_IS_X87)

if(VALUTIX_EXTENDED STREQUAL "AUTO")
    if(VALUTIX_LONG_DOUBLE_IS_X87)
        set(VALUTIX_EXTENDED_BACKEND X87)
    else()
        set(VALUTIX_EXTENDED_BACKEND MPFR)
    endif()
elseif(VALUTIX_EXTENDED MATCHES "^(X87|MPFR)$")
    set(VALUTIX_EXTENDED_BACKEND ${VALUTIX_EXTENDED})
else()
    message(FATAL_ERROR "VALUTIX_EXTENDED is AUTO, X87 or MPFR, not '${VALUTIX_EXTENDED}'")
endif()

if(VALUTIX_EXTENDED_BACKEND STREQUAL "X87" AND NOT VALUTIX_LONG_DOUBLE_IS_X87)
    message(FATAL_ERROR "VALUTIX_EXTENDED=X87 needs long double to be the 80-bit extended format, "
                        "which this compiler does not have: use MPFR")
endif()
if(VALUTIX_EXTENDED_BACKEND STREQUAL "MPFR")
    find_package(MPFR REQUIRED)
else()
    find_package(MPFR QUIET)
endif()
message(STATUS "Extended arithmetic: ${VALUTIX_EXTENDED_BACKEND}")
