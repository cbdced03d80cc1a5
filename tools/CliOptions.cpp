#include "CliOptions.h"

#include "Utf8.h"

#include <cstddef>

const char *const kCliUsage =
    "valutix-cli parse   [SEPARATORS] [TEXT...]\n"
    "valutix-cli format  [SEPARATORS] [NUMBER...]\n"
    "valutix-cli convert [SEPARATORS] [--direction NAME] [AMOUNT...]\n"
    "SEPARATORS: --decimal-mark C | --group-mark C | --no-group-mark   (C: one character; "
    "default: the user's locale, read as the program reads it)\n"
    "With no inputs after the options, reads one input per line from standard input; a line ends "
    "at a newline, or at a carriage return just before one (CR LF).\n"
    "Exit status: 0 when every input succeeded, 1 when any failed, 2 for a usage error, 3 when "
    "standard input could not be read or standard output could not be written.\n";

namespace {

std::optional<CliCommand> CommandFromName(const std::string &name) {
    if (name == "parse") {
        return CliCommand::Parse;
    }
    if (name == "format") {
        return CliCommand::Format;
    }
    if (name == "convert") {
        return CliCommand::Convert;
    }
    return std::nullopt;
}

bool IsOneCharacter(const std::string &text) {
    return Utf8Length(text) == std::size_t{1};
}

} // namespace

CliRequest ParseCommandLine(const std::vector<std::string> &arguments) {
    if (arguments.empty()) {
        return CliUsageError{"no command"};
    }
    if (arguments[0] == "--help") {
        return CliHelp{};
    }
    const std::optional<CliCommand> command = CommandFromName(arguments[0]);
    if (!command) {
        return CliUsageError{"unknown command '" + arguments[0] + "'"};
    }
    CliOptions options;
    options.command = *command;
    std::size_t i = 1;
    // Options come first; the first other argument, or one after "--", starts the inputs, so
    // an amount such as "-5" needs no escaping.
    for (; i < arguments.size() && arguments[i].starts_with("--"); ++i) {
        const std::string &option = arguments[i];
        if (option == "--") {
            // The break skips the loop's own increment, so this one steps past "--" and keeps it
            // out of the inputs.
            ++i;
            break;
        }
        if (option == "--help") {
            return CliHelp{};
        }
        if (option == "--no-group-mark") {
            // Sets the outer optional with an empty one inside, which means "no group mark"; an
            // unset outer optional means "take it from the locale".
            options.groupMark = std::optional<std::string>();
            continue;
        }
        // --direction counts as known only for convert, so parse and format report it as an
        // unknown option.
        const bool takesValue = option == "--decimal-mark" || option == "--group-mark" ||
                                (option == "--direction" && *command == CliCommand::Convert);
        if (!takesValue) {
            return CliUsageError{"unknown option '" + option + "'"};
        }
        if (i + 1 == arguments.size()) {
            return CliUsageError{"missing value after " + option};
        }
        // Takes the next argument whatever it looks like, even if it starts with "--"; the loop's
        // increment then steps past it.
        const std::string &value = arguments[++i];
        if (option == "--direction") {
            const std::optional<ConversionDirection> direction = DirectionFromName(value);
            if (!direction) {
                return CliUsageError{"unknown direction '" + value + "'"};
            }
            options.direction = *direction;
        } else if (!IsOneCharacter(value)) {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once, on the way out.
            return CliUsageError{option + " needs one character, not '" + value + "'"};
        } else if (option == "--decimal-mark") {
            options.decimalMark = value;
        } else {
            options.groupMark = std::optional<std::string>(value);
        }
    }
    // `i` may equal the size here, which leaves the inputs empty: for {"parse", "--"} it is 2.
    options.inputs.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
    return options;
}
