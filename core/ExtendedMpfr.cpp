#include "ExtendedMpfr.h"

#include "Exception.h"
#include "RateCache.h"

#include <array>
#include <cmath>
#include <cstdint> // before mpfr.h, which then declares mpfr_set_uj
#include <cstdlib>
#include <mpfr.h>
#include <string>

namespace {

constexpr mpfr_prec_t kPrecision = 64;

// MPFR writes a number as 0.1b...b x 2^e. The x87's smallest subnormal, 2^-16445, is 0.1 x 2^-16444
// there, and its largest finite value is the largest 64-bit significand below 2^16384 = 0.1 x
// 2^16385; mpfr_subnormalize then gives the numbers below 2^-16382 the x87's fewer bits. Only a
// number read by the long route can come near either end: the short route gives 10^-27 to 10^46,
// and a double scaled by a rate 10^-326 to 10^310, where MPFR's own range rounds alike.
constexpr mpfr_exp_t kLeastExponent = -16444;
constexpr mpfr_exp_t kGreatestExponent = 16384;

// One variable of the extended format, initialised once and reused.
class ExtendedVariable {
public:
    ExtendedVariable() { mpfr_init2(m_value, kPrecision); }
    ~ExtendedVariable() { mpfr_clear(m_value); }
    ExtendedVariable(const ExtendedVariable &) = delete;
    ExtendedVariable &operator=(const ExtendedVariable &) = delete;

    mpfr_ptr get() { return m_value; }
    mpfr_srcptr get() const { return m_value; }

private:
    mpfr_t m_value;
};

// The extended format's exponent range for the arithmetic in its scope. MPFR's range is state
// shared by everything in the thread that uses MPFR, so the caller's range comes back after.
class ExtendedRange {
public:
    ExtendedRange()
        : m_least(mpfr_get_emin())
        , m_greatest(mpfr_get_emax()) {
        mpfr_set_emin(kLeastExponent);
        mpfr_set_emax(kGreatestExponent);
    }
    ~ExtendedRange() {
        mpfr_set_emin(m_least);
        mpfr_set_emax(m_greatest);
    }
    ExtendedRange(const ExtendedRange &) = delete;
    ExtendedRange &operator=(const ExtendedRange &) = delete;

private:
    mpfr_exp_t m_least;
    mpfr_exp_t m_greatest;
};

// Everything a call needs, made once per thread, as MPFR keeps its own state per thread.
struct Workspace {
    Workspace() {
        for (std::size_t power = 0; power < powersOfTen.size(); ++power) {
            mpfr_ui_pow_ui(powersOfTen[power].get(), 10, static_cast<unsigned long>(power),
                           MPFR_RNDN); // exact
        }
    }

    ExtendedVariable result;
    std::array<ExtendedVariable, ExactDecimal::kLargestPower + 1> powersOfTen;
    RateCache<ExtendedVariable> rates;
    std::string plain; // the text of a long number, its storage reused
};

Workspace &ThreadWorkspace() {
    thread_local Workspace workspace;
    return workspace;
}

// Reads the number into `target`, rounded once to the extended format, subnormals included; an
// infinity beyond its range.
void ReadInto(mpfr_ptr target, const DecimalNumber &number, Workspace &workspace) {
    if (const std::optional<ExactDecimal> exact = number.Exact()) {
        mpfr_set_uj(target, exact->whole, MPFR_RNDN); // 64 bits: exact
        mpfr_srcptr power =
            workspace.powersOfTen[static_cast<std::size_t>(std::abs(exact->power))].get();
        if (exact->power >= 0) {
            mpfr_mul(target, target, power, MPFR_RNDN);
        } else {
            mpfr_div(target, target, power, MPFR_RNDN);
        }
        return;
    }
    workspace.plain.clear();
    number.AppendPlain(workspace.plain);
    const ExtendedRange range;
    // The sign of the rounding error, so that mpfr_subnormalize does not round a second time.
    const int ternary = mpfr_strtofr(target, workspace.plain.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(target, ternary, MPFR_RNDN);
}

// A 64-bit value rounded to a double, to nearest. Where the result is a normal double and MPFR's
// limbs are 64 bits, the significand's one limb is converted like any integer, which rounds it
// once, and the power of two is exact: what mpfr_get_d gives, in a tenth of its time.
double Narrow(mpfr_srcptr value) {
    double narrowed = 0;
#if GMP_NUMB_BITS == 64
    // 0.1b...b x 2^e is a normal double from 2^-1022 on, where e is -1021.
    constexpr mpfr_exp_t kLeastNormalExponent = -1021;
    if (mpfr_regular_p(value) != 0 && mpfr_custom_get_exp(value) >= kLeastNormalExponent) {
        const mp_limb_t significand =
            *static_cast<const mp_limb_t *>(mpfr_custom_get_significand(value));
        narrowed = std::ldexp(static_cast<double>(significand),
                              static_cast<int>(mpfr_custom_get_exp(value) - 64));
        narrowed = mpfr_signbit(value) != 0 ? -narrowed : narrowed;
    } else
#endif
    {
        narrowed = mpfr_get_d(value, MPFR_RNDN);
    }
    if (std::isinf(narrowed)) {
        throw EOverflow();
    }
    return narrowed;
}

} // namespace

std::optional<double> ExtendedMpfr::Read(const DecimalNumber &number) {
    Workspace &workspace = ThreadWorkspace();
    ReadInto(workspace.result.get(), number, workspace);
    if (mpfr_inf_p(workspace.result.get()) != 0) {
        return std::nullopt;
    }
    return Narrow(workspace.result.get());
}

double ExtendedMpfr::Scale(double amount, const DecimalNumber &rate, bool divides) {
    Workspace &workspace = ThreadWorkspace();
    const ExtendedVariable &rateValue = workspace.rates.Find(
        rate, [&](ExtendedVariable &value) { ReadInto(value.get(), rate, workspace); });
    mpfr_ptr result = workspace.result.get();
    if (divides) {
        mpfr_d_div(result, amount, rateValue.get(), MPFR_RNDN);
    } else {
        mpfr_mul_d(result, rateValue.get(), amount, MPFR_RNDN);
    }
    return Narrow(result);
}
