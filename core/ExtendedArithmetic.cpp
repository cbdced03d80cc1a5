/*
 * Passes both operations to one backend fixed at compile time: MPFR if VALUTIX_EXTENDED_MPFR is
 * defined, the x87 otherwise.
 */
#include "ExtendedArithmetic.h"

#ifdef VALUTIX_EXTENDED_MPFR
#include "ExtendedMpfr.h"
using Backend = ExtendedMpfr;
#else
#include "ExtendedX87.h"
using Backend = ExtendedX87;
#endif

std::optional<double> ReadExtended(const DecimalNumber &number) {
    return Backend::Read(number);
}

double ScaleExtended(double amount, const DecimalNumber &rate, bool divides) {
    return Backend::Scale(amount, rate, divides);
}
