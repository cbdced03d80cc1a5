#include "NumberSeparators.h"

#include "Utf8.h"

namespace {

NumberSeparators &ProgramSeparators() {
    static NumberSeparators separators;
    return separators;
}

bool IsOneCharacter(const std::optional<std::string> &item) {
    return item && Utf8Length(*item) == std::size_t{1};
}

} // namespace

void LoadNumberSeparators(const LocaleSource &source) {
    NumberSeparators loaded;
    const std::optional<std::string> decimalItem = source.DecimalItem();
    // An empty decimal item also gives ".": a text needs a mark that can stand between digits,
    // and the display then writes what it reads.
    loaded.DecimalMark = IsOneCharacter(decimalItem) ? *decimalItem : ".";
    const std::optional<std::string> thousandsItem = source.ThousandsItem();
    if (IsOneCharacter(thousandsItem)) {
        loaded.GroupMark = *thousandsItem;
    } else if (thousandsItem && thousandsItem->empty()) {
        loaded.GroupMark = std::nullopt;
    } else {
        loaded.GroupMark.emplace(1, ',');
    }
    ProgramSeparators() = loaded;
}

const NumberSeparators &CurrentNumberSeparators() {
    return ProgramSeparators();
}
