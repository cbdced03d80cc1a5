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
// 2^16385; mpfr_subnormalize then gives the numbers below 2^-16382 the x87's fewer bits.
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

// Rounds `target` to the extended format, subnormals included; `ternary` is the sign of the
// error of the operation that gave it, so that nothing is rounded twice.
void RoundToExtended(mpfr_ptr target, int ternary) {
    mpfr_subnormalize(target, ternary, MPFR_RNDN);
}

// Reads the number into `target`, rounded once; an infinity beyond the extended range. Needs the
// extended range in force.
void ReadInto(mpfr_ptr target, const DecimalNumber &number, Workspace &workspace) {
    int ternary = 0;
    if (const std::optional<ExactDecimal> exact = number.Exact()) {
        mpfr_set_uj(target, exact->whole, MPFR_RNDN); // 64 bits: exact
        mpfr_srcptr power =
            workspace.powersOfTen[static_cast<std::size_t>(std::abs(exact->power))].get();
        ternary = exact->power >= 0 ? mpfr_mul(target, target, power, MPFR_RNDN)
                                    : mpfr_div(target, target, power, MPFR_RNDN);
    } else {
        workspace.plain.clear();
        number.AppendPlain(workspace.plain);
        ternary = mpfr_strtofr(target, workspace.plain.c_str(), nullptr, 10, MPFR_RNDN);
    }
    RoundToExtended(target, ternary);
}

double Narrow(mpfr_srcptr value) {
    const double narrowed = mpfr_get_d(value, MPFR_RNDN);
    if (std::isinf(narrowed)) {
        throw EOverflow();
    }
    return narrowed;
}

} // namespace

std::optional<double> ExtendedMpfr::Read(const DecimalNumber &number) {
    Workspace &workspace = ThreadWorkspace();
    const ExtendedRange range;
    ReadInto(workspace.result.get(), number, workspace);
    if (mpfr_inf_p(workspace.result.get()) != 0) {
        return std::nullopt;
    }
    return Narrow(workspace.result.get());
}

double ExtendedMpfr::Scale(double amount, const DecimalNumber &rate, bool divides) {
    Workspace &workspace = ThreadWorkspace();
    const ExtendedRange range;
    const ExtendedVariable &rateValue = workspace.rates.Find(
        rate, [&](ExtendedVariable &value) { ReadInto(value.get(), rate, workspace); });
    mpfr_ptr result = workspace.result.get();
    mpfr_set_d(result, amount, MPFR_RNDN); // 53 bits: exact
    const int ternary = divides ? mpfr_div(result, result, rateValue.get(), MPFR_RNDN)
                                : mpfr_mul(result, result, rateValue.get(), MPFR_RNDN);
    RoundToExtended(result, ternary);
    return Narrow(result);
}
