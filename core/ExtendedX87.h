#pragma once

#include "DecimalNumber.h"

#include <optional>

// The extended arithmetic on the x87's 80-bit long double, where the compiler has it.
class ExtendedX87 {
public:
    // As ReadExtended and ScaleExtended.
    static std::optional<double> Read(const DecimalNumber &number);
    static double Scale(double amount, const DecimalNumber &rate, bool divides);
};
