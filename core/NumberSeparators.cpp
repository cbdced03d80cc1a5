#include "NumberSeparators.h"

#include "Utf8.h"

namespace {

bool IsOneCharacter(const std::optional<std::string> &item) {
    return item && Utf8Length(*item) == std::size_t{1};
}

} // namespace

NumberSeparators LoadNumberSeparators(const LocaleSource &source) {
    NumberSeparators read;
    const std::optional<std::string> decimalItem = source.DecimalItem();
    // An empty decimal item also gives ".": a text needs a mark that can stand between digits,
    // and the display then writes what it reads.
    if (IsOneCharacter(decimalItem)) {
        read.DecimalMark = *decimalItem;
    }
    const std::optional<std::string> thousandsItem = source.ThousandsItem();
    if (IsOneCharacter(thousandsItem)) {
        read.GroupMark = *thousandsItem;
    } else if (thousandsItem && thousandsItem->empty()) {
        read.GroupMark = std::nullopt;
    }
    return read;
}
