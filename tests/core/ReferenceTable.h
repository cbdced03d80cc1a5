#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

// One row of a reference table, by column name, with the escapes of its fields undone.
struct ReferenceRow {
    int line;
    std::map<std::string, std::string> fields;

    const std::string &operator[](const std::string &column) const { return fields.at(column); }
};

// Reads a tab-separated reference table from the reference folder (header line first).
std::vector<ReferenceRow> LoadReferenceTable(const std::string &fileName);

// The double whose IEEE bit pattern is written as 16 hexadecimal digits.
double DoubleFromBits(const std::string &hexBits);

// The alternatives that a comment tag such as "d18-sensitive(alt=...)" names, '|'-separated.
std::vector<std::string> TagAlternatives(const std::string &comment, const std::string &tag);

bool HasTag(const std::string &comment, const std::string &tag);

// Names the row in test failures.
void PrintTo(const ReferenceRow &row, std::ostream *out);
