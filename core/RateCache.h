#pragma once

#include "DecimalNumber.h"

#include <deque>
#include <string>

// The rates a backend has read into its own format, each read once: the program has five.
template <typename Value>
class RateCache {
public:
    // The value of this rate; `read(value)` fills it the first time.
    template <typename Read>
    const Value &Find(const DecimalNumber &rate, Read read) {
        for (const Entry &entry : m_entries) {
            if (entry.decimal == rate) {
                return entry.value;
            }
        }
        Entry &entry = m_entries.emplace_back(rate);
        read(entry.value);
        return entry.value;
    }

private:
    struct Entry {
        explicit Entry(const DecimalNumber &rate)
            : integerDigits(rate.integerDigits)
            , fractionDigits(rate.fractionDigits)
            , decimal{integerDigits, fractionDigits, rate.exponent} {}
        Entry(const Entry &) = delete;
        Entry &operator=(const Entry &) = delete;

        // The caller's digits may not outlive the call: the entry keeps its own.
        std::string integerDigits;
        std::string fractionDigits;
        DecimalNumber decimal;
        Value value{};
    };

    // A deque never moves its entries, so an MPFR variable stays where it was initialised.
    std::deque<Entry> m_entries;
};
