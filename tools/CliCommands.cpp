#include "CliCommands.h"

#include "AmountText.h"
#include "ConvertAction.h"
#include "ErrorBoxText.h"
#include "Exception.h"
#include "FloatLiteral.h"

#include <array>
#include <cstdio>

namespace {

// Returns false so that a caller can report and return in one statement.
bool Failure(std::string_view shownText, std::string &line) {
    line += "error: ";
    line += shownText;
    return false;
}

bool Parse(std::string_view input, const NumberSeparators &separators, std::string &line) {
    std::array<char, 64> text{};
    // A double's "%a" takes at most 24 characters: the text is never cut.
    static_cast<void>(
        std::snprintf(text.data(), text.size(), "%a", ParseAmount(input, separators)));
    line += text.data();
    return true;
}

bool Format(std::string_view input, const NumberSeparators &separators, std::string &line) {
    const std::optional<double> value = ReadFloatLiteral(input);
    if (!value) {
        // The same words as the program's own complaint about a text that is no number.
        return Failure(ErrorBoxText(NoNumberMessage(input)), line);
    }
    line += FormatAmount(*value, separators);
    return true;
}

// What the copy command would put on the clipboard.
bool Convert(std::string_view input, ConversionDirection direction,
             const NumberSeparators &separators, std::string &line) {
    const ConvertOutcome outcome = ConvertAmount(input, direction, separators);
    if (const auto *message = std::get_if<ConvertMessage>(&outcome)) {
        return Failure(message->text, line);
    }
    const auto &result = std::get<ConvertResult>(outcome);
    line += result.resultText;
    line += result.convertedMark;
    return true;
}

} // namespace

bool RunCliCommand(const CliOptions &options, std::string_view input,
                   const NumberSeparators &separators, std::string &line) {
    try {
        switch (options.command) {
        case CliCommand::Parse:
            return Parse(input, separators, line);
        case CliCommand::Format:
            return Format(input, separators, line);
        case CliCommand::Convert:
            return Convert(input, options.direction, separators, line);
        }
    } catch (const Exception &error) {
        return Failure(ErrorBoxText(error.Message()), line);
    }
    // Reached only when the command is none of the three enumerators.
    return Failure("unknown command", line);
}
