/*
 * Loads tab-separated tables into rows keyed by the header's column names, and picks tags out of a
 * row's comment. One splitter serves the tabs between fields, the semicolons between tags and the
 * bars between alternatives. Escapes are undone after splitting, so a field can hold a tab or a
 * line break without breaking its row.
 */
#include "ReferenceTable.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::vector<std::string> SplitFields(const std::string &line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, separator)) {
        fields.push_back(field);
    }
    // getline gives no empty piece after a final separator: "a\t" would yield one field instead of
    // two, and a row with an empty last column would be refused.
    if (!line.empty() && line.back() == separator) {
        fields.emplace_back();
    }
    return fields;
}

std::string Unescape(const std::string &field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        switch (field[++i]) {
        case 't':
            text += '\t';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        // A doubled backslash becomes a single one; before any other character the backslash is
        // dropped.
        default:
            text += field[i];
            break;
        }
    }
    return text;
}

} // namespace

std::vector<ReferenceRow> LoadReferenceTable(const std::string &fileName) {
    const std::string path = std::string(VALUTIX_REFERENCE_DIR) + "/" + fileName;
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> columns = SplitFields(line, '\t');
    std::vector<ReferenceRow> rows;
    int lineNumber = 1;
    while (std::getline(file, line)) {
        ++lineNumber;
        const std::vector<std::string> fields = SplitFields(line, '\t');
        // The loop below indexes fields by column and relies on equal counts. A blank line has no
        // fields and is refused too.
        if (fields.size() != columns.size()) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " +
                                     std::to_string(fields.size()) + " fields");
        }
        ReferenceRow row{lineNumber, {}};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            row.fields[columns[i]] = Unescape(fields[i]);
        }
        rows.push_back(row);
    }
    return rows;
}

double DoubleFromBits(const std::string &hexBits) {
    // For example 3FF0000000000000 gives 1.0. stoull throws when the text does not start with a
    // number.
    return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(hexBits, nullptr, 16)));
}

bool HasTag(const std::string &comment, const std::string &tag) {
    for (const std::string &item : SplitFields(comment, ';')) {
        // Matches "sig>19" and "sig>19(...)" but not "sig>190". Items are not trimmed, so a space
        // after a semicolon prevents a match.
        if (item == tag || item.starts_with(tag + "(")) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> TagAlternatives(const std::string &comment, const std::string &tag) {
    const std::string opening = tag + "(alt=";
    for (const std::string &item : SplitFields(comment, ';')) {
        if (item.starts_with(opening) && item.ends_with(")")) {
            // The final 1 drops the closing parenthesis: in "d18-sensitive(alt=1|2)", 22 - 18 - 1
            // leaves the 3 characters "1|2".
            return SplitFields(item.substr(opening.size(), item.size() - opening.size() - 1), '|');
        }
    }
    return {};
}

void PrintTo(const ReferenceRow &row, std::ostream *out) {
    *out << "line " << row.line << ":";
    for (const auto &[column, value] : row.fields) {
        *out << " " << column << "=[" << value << "]";
    }
}
