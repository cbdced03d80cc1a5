#pragma once

#include "DecimalNumber.h"

#include <optional>

// The extended arithmetic in software, with GNU MPFR at 64 bits and the x87's exponent range, for
// processors whose long double is another format.
class ExtendedMpfr {
public:
    // As ReadExtended and ScaleExtended.
    static std::optional<double> Read(const DecimalNumber &number);
    static double Scale(double amount, const DecimalNumber &rate, bool divides);
};
