/*
 * Runs the command-line program as a child process and compares its output, its errors and its
 * exit status with literal expectations. Each test goes through RunCli, which puts the input in a
 * temporary file, has the shell run the program, reads the output from a pipe and the errors from
 * a second file. Tables cover the locale, the options and the refusals; the bulk tests hold a long
 * standard input against the same inputs given as arguments. The temporary names depend only on
 * the process id, so within one process the runs must follow one another and not overlap.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct CliRun {
    std::string out;
    std::string err;
    // The exit code, or -1 when the shell did not exit by itself, for example when a signal ended
    // it.
    int status;
};

// Single quotes keep the shell from expanding anything in the argument. A quote inside closes the
// string, adds an escaped quote and opens the string again, so it's becomes 'it'\''s'. An empty
// argument becomes '' and still reaches the program as an argument.
std::string Quoted(const std::string &argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A file that cannot be opened reads as an empty string, since the iterator then starts at the
// end.
std::string ReadFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs the companion through the shell (and the emulator, if any), with only the given locale
// variables set.
CliRun RunCli(const std::string &locale, const std::vector<std::string> &arguments,
              const std::optional<std::string> &input = std::nullopt) {
    // Named after the process: other runs of the suite on the machine share the folder.
    const std::string files = testing::TempDir() + "valutix-cli-" + std::to_string(getpid());
    const std::string inputPath = files + "-input";
    const std::string errorPath = files + "-errors";
    // The unnamed stream closes at the end of this statement, so the input is written out before
    // the shell opens the file. Without an input the file is empty, and the program meets the end
    // of its input at once instead of waiting on the test's own.
    std::ofstream(inputPath, std::ios::binary) << input.value_or("");
    // The locale stays unquoted so that the shell splits it: "LANG=C LC_NUMERIC=fr_FR.UTF-8" sets
    // two variables. The emulator's text is unquoted too, so it may be empty or hold arguments of
    // its own, while the program's path is quoted and may contain blanks.
    std::string command = "env -u LC_ALL -u LC_NUMERIC -u LANG " + locale +
                          " " VALUTIX_CLI_EMULATOR " " + Quoted(VALUTIX_CLI_PATH);
    for (const std::string &argument : arguments) {
        command += " " + Quoted(argument);
    }
    command += " <" + Quoted(inputPath) + " 2>" + Quoted(errorPath);
    FILE *pipe = popen(command.c_str(), "r");
    CliRun run{"", "", -1};
    std::array<char, 4096> buffer{};
    // The pipe is read to its end before pclose, which waits for the child: a child blocked on a
    // full pipe would never finish. Appending by count keeps zero bytes in the output.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.out.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(errorPath);
    std::remove(inputPath.c_str());
    std::remove(errorPath.c_str());
    return run;
}

struct CliCase {
    std::string name;
    std::string locale;
    std::vector<std::string> arguments;
    // With std::nullopt the program gets an empty standard input, just as with "".
    std::optional<std::string> input;
    std::string out;
    int status;
};

class CliOutput : public testing::TestWithParam<CliCase> {};

// A refused input is expected on standard output, in the place where its result would stand, so
// standard error stays empty even in the rows with status 1. That status tells that at least one
// input was refused; the inputs after it are still answered.
TEST_P(CliOutput, OneLinePerInputAndTheExitStatus) {
    const CliCase &row = GetParam();
    const CliRun run = RunCli(row.locale, row.arguments, row.input);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.status, row.status);
    EXPECT_EQ(run.err, "");
}

const std::string kFrench = "LC_ALL=fr_FR.UTF-8";
const std::string kC = "LC_ALL=C";

// The C locale groups thousands with "," in Qt's tables and not at all in the C library's, which
// a build without Qt reads.
#ifdef VALUTIX_QT
const std::string kCLocaleThousands = "80,977.89 FRF\n";
#else
const std::string kCLocaleThousands = "80977.89 FRF\n";
#endif

// Without --direction, convert goes from euros to francs: 100 x 6.55957 = 655.957, shown as
// 655.96. Parse writes the double in hexadecimal, so "12,5" gives 0x1.9p+3, which is 1.5625 x 8.
// Format reads its arguments with a point whatever the marks are, which is why "1,5" is refused
// there, and 1.005 comes out as 1,00 because the nearest double lies just below the half.
INSTANTIATE_TEST_SUITE_P(
    Runs, CliOutput,
    testing::Values(
        CliCase{"ConvertInTheUsersLocale", kFrench, {"convert", "100"}, {}, "655,96 FRF\n", 0},
        CliCase{"ConvertInTheCLocale",
                kC,
                {"convert", "100", "12345"},
                {},
                "655.96 FRF\n" + kCLocaleThousands,
                0},
        CliCase{"LangWhenNoOtherVariable",
                "LANG=fr_FR.UTF-8",
                {"format", "1234.5"},
                {},
                "1\u202F234,50\n",
                0},
        CliCase{"NumericBeforeLang",
                "LANG=C LC_NUMERIC=fr_FR.UTF-8",
                {"format", "0.5"},
                {},
                "0,50\n",
                0},
        CliCase{"ConvertEveryDirectionByName",
                kFrench,
                {"convert", "--direction", "YenToEuros", "100"},
                {},
                "0,93 €\n",
                0},
        CliCase{"ConvertFailures",
                kFrench,
                {"convert", "--direction", "EurosToYen", "", "1e307", "abc", "1"},
                {},
                "error: Vous devez saisir un chiffre\nerror: Floating point overflow.\n"
                "error: 'abc' is not a valid floating point value.\n107,80 Y\n",
                1},
        CliCase{"ParseFromStandardInputKeepsSpaces",
                kC,
                {"parse", "--decimal-mark", ","},
                "  12,5  \n\n-,\n1E400\n1,5E2",
                "0x1.9p+3\nerror: '' is not a valid floating point value.\n-0x0p+0\n"
                "error: Floating point overflow.\n0x1.2cp+7\n",
                1},
        CliCase{"ParseWithAMultiByteMark",
                kC,
                {"parse", "--decimal-mark", "\u066B", "12\u066B5", "-7"},
                {},
                "0x1.9p+3\n-0x1.cp+2\n",
                0},
        CliCase{"FormatReadsCLiteralsExactly",
                kC,
                {"format", "--decimal-mark", ",", "--group-mark", "\u202F", "0x1.8p3", "-1234.5678",
                 "1.005", "0X1P-1", "1.7976931348623157e308"},
                {},
                "12,00\n-1\u202F234,57\n1,00\n0,50\n1,797693E308\n",
                0},
        CliCase{"FormatWithoutGroupMark",
                kFrench,
                {"format", "--no-group-mark", "1234567.891"},
                {},
                "1234568,00\n",
                0},
        CliCase{"FormatRefusesWhatIsNoFiniteLiteral",
                kC,
                {"format", "inf", "nan", "1e400", "1,5", " 1", "--1"},
                {},
                "error: 'inf' is not a valid floating point value.\n"
                "error: 'nan' is not a valid floating point value.\n"
                "error: '1e400' is not a valid floating point value.\n"
                "error: '1,5' is not a valid floating point value.\n"
                "error: ' 1' is not a valid floating point value.\n"
                "error: '--1' is not a valid floating point value.\n",
                1},
        CliCase{"GroupMarkFromTheLocaleBesideAGivenDecimalMark",
                kFrench,
                {"format", "--decimal-mark", ".", "1234.5"},
                {},
                "1\u202F234.50\n",
                0},
        CliCase{"EverySeparatorGivenLeavesTheLocaleUnread",
                kFrench,
                {"format", "--group-mark", ",", "--decimal-mark", ".", "1234.5"},
                {},
                "1,234.50\n",
                0},
        CliCase{"DoubleDashEndsTheOptions",
                kC,
                {"parse", "--", "--decimal-mark"},
                {},
                "error: '--decimal-mark' is not a valid floating point value.\n",
                1},
        CliCase{"EmptyStandardInputGivesNothing", kC, {"convert"}, "", "", 0},
        CliCase{"WindowsLineEndsEndLines",
                kC,
                {"convert"},
                "2\r\n  3 \r\n\r\n4\r\n",
                "13.12 FRF\n19.68 FRF\nerror: Vous devez saisir un chiffre\n26.24 FRF\n",
                1},
        CliCase{"OnlyTheCarriageReturnBeforeTheNewlineEndsALine",
                kC,
                {"parse"},
                "1\r\r\n2\r3\n4\r",
                "error: '1\r' is not a valid floating point value.\n"
                "error: '2\r3' is not a valid floating point value.\n"
                "error: '4\r' is not a valid floating point value.\n",
                1},
        CliCase{"ArgumentsKeepTheirCarriageReturn",
                kC,
                {"parse", "5\r"},
                {},
                "error: '5\r' is not a valid floating point value.\n",
                1}),
    [](const testing::TestParamInfo<CliCase> &row) { return row.param.name; });

// Amounts, blanks, group marks, exponents and refusals, in a fixed order.
std::vector<std::string> ManyInputs(std::size_t count) {
    const std::vector<std::string> shapes{"", "  ", "abc", "1E400", "-", "1,234.5", "1e-400"};
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < count; ++i) {
        // The multiplication scatters the amounts while every run still gets the same ones: i =
        // 200 gives 1583800 % 1000003 = 583797.
        const std::string digits = std::to_string(i * 7919 % 1000003);
        switch (i % 5) {
        case 0:
            inputs.push_back(digits);
            break;
        case 1:
            inputs.push_back("-" + digits + "." + std::to_string(i % 100));
            break;
        case 2:
            // The blanks belong to the input and must count the same in a line as in an argument.
            // The exponent goes up to 37 here.
            inputs.push_back(" " + digits + "E" + std::to_string(i % 40) + " ");
            break;
        case 3:
            // Here i is 3, 8, 13 and so on; as 5 and 7 share no factor, the index reaches each of
            // the seven shapes, in the order 3, 1, 6, 4, 2, 0, 5.
            inputs.push_back(shapes[i % shapes.size()]);
            break;
        default:
            // From four nines (i = 4 gives "9999.31676") up to 299 of them, so that line lengths
            // vary widely and the ends of blocks fall at different places in a line.
            inputs.push_back(std::string(i % 300, '9') + "." + digits);
            break;
        }
    }
    return inputs;
}

// The end follows the last line too, so n lines give n line ends and an empty last line is still
// an input.
std::string Joined(const std::vector<std::string> &lines, const std::string &end) {
    std::string text;
    for (const std::string &line : lines) {
        text += line + end;
    }
    return text;
}

// Many blocks of input and output: buffering must neither lose, reorder nor cut a line.
TEST(CliBulkTest, StandardInputGivesWhatTheInputsGiveOneByOne) {
    const std::vector<std::string> inputs = ManyInputs(20000);
    std::string oneByOne;
    int oneByOneStatus = 0;
    // A shell command holds at most 128 KiB, so the inputs go in groups.
    constexpr std::size_t kGroup = 500;
    for (std::size_t first = 0; first < inputs.size(); first += kGroup) {
        // After "--" no argument is taken for an option, which matters for inputs that begin with
        // a minus, such as "-7919.1".
        std::vector<std::string> arguments{"convert", "--"};
        const std::size_t last = std::min(first + kGroup, inputs.size());
        arguments.insert(arguments.end(), inputs.begin() + static_cast<std::ptrdiff_t>(first),
                         inputs.begin() + static_cast<std::ptrdiff_t>(last));
        const CliRun run = RunCli(kC, arguments);
        oneByOne += run.out;
        // The largest status of the groups stands for them all, as a single run gives 1 when any
        // of its lines is refused.
        oneByOneStatus = std::max(oneByOneStatus, run.status);
    }
    // Checks the reference before anything is compared with it: some inputs must have been
    // refused, and there must be as many output lines as inputs.
    ASSERT_EQ(oneByOneStatus, 1);
    ASSERT_EQ(std::count(oneByOne.begin(), oneByOne.end(), '\n'),
              static_cast<std::ptrdiff_t>(inputs.size()));
    // Both line ends must give the same bytes: the carriage return before a newline is part of the
    // line end and must not show up in an error text.
    for (const std::string end : {"\n", "\r\n"}) {
        const CliRun bulk = RunCli(kC, {"convert"}, Joined(inputs, end));
        // A plain truth check, since EXPECT_EQ would print both texts of 20000 lines on a
        // mismatch.
        EXPECT_TRUE(bulk.out == oneByOne) << "line ends " << (end == "\n" ? "LF" : "CR LF");
        EXPECT_EQ(bulk.status, 1);
        EXPECT_EQ(bulk.err, "");
    }
}

TEST(CliBulkTest, LineLongerThanAReadBlockStaysWhole) {
    // The long line stands between two short ones, so cutting it would also add or shift results
    // around it. It ends with CR LF, and the last line has no end at all yet must still be
    // answered.
    const std::string longText(300000, 'x');
    const CliRun run = RunCli(kC, {"parse"}, "1\n" + longText + "\r\n2");
    EXPECT_EQ(run.out,
              "0x1p+0\nerror: '" + longText + "' is not a valid floating point value.\n0x1p+1\n");
    EXPECT_EQ(run.status, 1);
}

class CliUsageError : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliUsageError, ExitsWithTwoAndTheUsageOnStandardError) {
    // One valid amount waits on standard input, so the empty output shows that nothing was
    // converted once the command line was refused.
    const CliRun run = RunCli(kC, GetParam(), "1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("valutix-cli convert [SEPARATORS] [--direction NAME] [AMOUNT...]"),
              std::string::npos)
        << run.err;
}

// In order: no command, an unknown command, an unknown option, an option without its value, a
// decimal mark of two characters, an empty group mark, a direction for a command other than
// convert, and an unknown direction name.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageError,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"frobnicate"},
                    std::vector<std::string>{"parse", "--bogus", "1"},
                    std::vector<std::string>{"parse", "--decimal-mark"},
                    std::vector<std::string>{"parse", "--decimal-mark", ",,", "1"},
                    std::vector<std::string>{"format", "--group-mark", "", "1"},
                    std::vector<std::string>{"parse", "--direction", "EurosToYen", "1"},
                    std::vector<std::string>{"convert", "--direction", "Euros", "1"}));

TEST(CliHelpTest, PrintsTheUsageAndSucceeds) {
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"convert", "--help"}}) {
        const CliRun run = RunCli(kC, arguments);
        EXPECT_EQ(run.status, 0);
        // Searching backwards from position 0 can match only at the very start, so the usage must
        // open with this line. Asked for, it goes to standard output; after a usage error it goes
        // to standard error.
        EXPECT_EQ(run.out.rfind("valutix-cli parse   [SEPARATORS] [TEXT...]\n", 0), 0u) << run.out;
    }
}

} // namespace
