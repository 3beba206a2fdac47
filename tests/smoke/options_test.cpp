// The two options every program answers, and what it says to anything else: answered before
// a display is looked for, so they work without one.
#include "desktop/desktop.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct CommandLine {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    // What the one line says, on stdout for a status 0, else on stderr.
    const char* says;
};

void PrintTo(const CommandLine& line, std::ostream* out) {
    *out << line.name;
}

long linesOf(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

} // namespace

class ProgramStartedWith : public ::testing::TestWithParam<CommandLine> {};

TEST_P(ProgramStartedWith, AnswersInALineOrTwoWithoutADisplay) {
    std::vector<std::string> arguments{ZR_PROGRAM};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto run = desktop::runToTheEnd(arguments, desktop::environmentWithoutADisplay());

    ASSERT_TRUE(run.status) << "it did not end";
    EXPECT_EQ(*run.status, GetParam().status);
    const std::string& answer = GetParam().status == 0 ? run.output : run.errors;
    const std::string& silent = GetParam().status == 0 ? run.errors : run.output;
    EXPECT_NE(answer.find(GetParam().says), std::string::npos) << answer;
    EXPECT_GE(linesOf(answer), 1);
    EXPECT_LE(linesOf(answer), 2) << answer;
    EXPECT_EQ(silent, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, ProgramStartedWith,
    ::testing::Values(
        CommandLine{"Version", {"--version"}, 0, "zahlenreigen 1.0\n"},
        CommandLine{"Help", {"--help"}, 0, "--version"},
        CommandLine{"ShortHelp", {"-h"}, 0, "--help"},
        CommandLine{"UnknownOption", {"--farbe=rot"}, 2, "unknown option '--farbe=rot'"},
        CommandLine{"AnArgument", {"zahlen.txt"}, 2, "unexpected argument 'zahlen.txt'"},
        CommandLine{"MoreAfterAnOption", {"--version", "--help"}, 2, "'--help'"},
        CommandLine{"QtsOwnOption", {"-platform", "offscreen"}, 2, "-platform"}),
    [](const auto& info) { return std::string(info.param.name); });
