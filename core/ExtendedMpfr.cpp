#include "ExtendedMpfr.h"

#include "Exception.h"
#include "RateCache.h"

#include <array>
#include <bit>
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

// An operand of at most 64 significant bits, an amount or a whole number, set exactly. Where
// MPFR's limbs are 64 bits it is written into one limb of its own through MPFR's custom interface,
// without the calls (and the thread-local state they read) that mpfr_set_d and mpfr_set_uj make.
class ExactOperand {
public:
    ExactOperand() { mpfr_init2(m_fallback, kPrecision); }
    ~ExactOperand() { mpfr_clear(m_fallback); }
    ExactOperand(const ExactOperand &) = delete;
    ExactOperand &operator=(const ExactOperand &) = delete;

    mpfr_srcptr Set(double value) {
#if GMP_NUMB_BITS == 64
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
        // Normal doubles only: 1.f x 2^(E-1023) is 0.1f x 2^(E-1022).
        if (biasedExponent != 0 && biasedExponent != 0x7FF) {
            m_limb = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) << 11;
            const int kind = (bits >> 63) != 0 ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND;
            mpfr_custom_init_set(m_value, kind, biasedExponent - 1022, kPrecision, &m_limb);
            return m_value;
        }
#endif
        mpfr_set_d(m_fallback, value, MPFR_RNDN);
        return m_fallback;
    }

    // `whole` is not zero.
    mpfr_srcptr Set(std::uint64_t whole) {
#if GMP_NUMB_BITS == 64
        const int shift = std::countl_zero(whole);
        m_limb = whole << shift;
        mpfr_custom_init_set(m_value, MPFR_REGULAR_KIND, 64 - shift, kPrecision, &m_limb);
        return m_value;
#else
        mpfr_set_uj(m_fallback, whole, MPFR_RNDN);
        return m_fallback;
#endif
    }

private:
#if GMP_NUMB_BITS == 64
    mp_limb_t m_limb = 0;
    mpfr_t m_value; // only ever points at m_limb
#endif
    mpfr_t m_fallback;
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
    ExactOperand operand;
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
        if (exact->whole == 0) {
            mpfr_set_zero(target, 1);
            return;
        }
        mpfr_srcptr whole = workspace.operand.Set(exact->whole);
        mpfr_srcptr power =
            workspace.powersOfTen[static_cast<std::size_t>(std::abs(exact->power))].get();
        if (exact->power >= 0) {
            mpfr_mul(target, whole, power, MPFR_RNDN);
        } else {
            mpfr_div(target, whole, power, MPFR_RNDN);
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
    mpfr_srcptr exactAmount = workspace.operand.Set(amount);
    if (divides) {
        mpfr_div(result, exactAmount, rateValue.get(), MPFR_RNDN);
    } else {
        mpfr_mul(result, exactAmount, rateValue.get(), MPFR_RNDN);
    }
    return Narrow(result);
}
