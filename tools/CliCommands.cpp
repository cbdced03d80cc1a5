#include "CliCommands.h"

#include "AmountText.h"
#include "ConvertAction.h"
#include "ErrorBoxText.h"
#include "Exception.h"
#include "FloatLiteral.h"

#include <cstdio>

namespace {

CliLine Failure(const std::string &shownText) {
    return {"error: " + shownText, false};
}

std::string HexadecimalText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

CliLine Parse(std::string_view input, const NumberSeparators &separators) {
    return {HexadecimalText(ParseAmount(input, separators)), true};
}

CliLine Format(std::string_view input, const NumberSeparators &separators) {
    const std::optional<double> value = ReadFloatLiteral(input);
    if (!value) {
        // The same words as the program's own complaint about a text that is no number.
        return Failure(ErrorBoxText(NoNumberMessage(input)));
    }
    return {FormatAmount(*value, separators), true};
}

// What the copy command would put on the clipboard.
CliLine Convert(std::string_view input, ConversionDirection direction,
                const NumberSeparators &separators) {
    const ConvertOutcome outcome = ConvertAmount(input, direction, separators);
    if (const auto *message = std::get_if<ConvertMessage>(&outcome)) {
        return Failure(message->text);
    }
    const auto &result = std::get<ConvertResult>(outcome);
    return {result.resultText + result.convertedMark, true};
}

} // namespace

CliLine RunCliCommand(const CliOptions &options, std::string_view input,
                      const NumberSeparators &separators) {
    try {
        switch (options.command) {
        case CliCommand::Parse:
            return Parse(input, separators);
        case CliCommand::Format:
            return Format(input, separators);
        case CliCommand::Convert:
            return Convert(input, options.direction, separators);
        }
    } catch (const Exception &error) {
        return Failure(ErrorBoxText(error.Message()));
    }
    return Failure("unknown command");
}
