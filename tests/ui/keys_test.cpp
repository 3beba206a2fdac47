// Which keys reach the windows: a keypad's navigation keys belong to a screen reader while one
// listens; every other key, and every key without a reader, arrives.
#include "ui/keys.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct KeyCase {
    const char* name;
    ui::KeyPress press;
    bool screenReader;
    bool reaches;
};

void PrintTo(const KeyCase& given, std::ostream* out) {
    *out << given.name;
}

using ui::Key;

const KeyCase kKeys[] = {
    {"KeypadLeftWithReader", {Key::Left, true}, true, false},
    {"KeypadRightWithReader", {Key::Right, true}, true, false},
    {"KeypadUpWithReader", {Key::Up, true}, true, false},
    {"KeypadDownWithReader", {Key::Down, true}, true, false},
    {"KeypadHomeWithReader", {Key::Home, true}, true, false},
    {"KeypadEndWithReader", {Key::End, true}, true, false},
    {"KeypadPageUpWithReader", {Key::PageUp, true}, true, false},
    {"KeypadPageDownWithReader", {Key::PageDown, true}, true, false},
    {"KeypadBeginWithReader", {Key::Begin, true}, true, false},
    {"KeypadInsertWithReader", {Key::Insert, true}, true, false},
    {"KeypadDeleteWithReader", {Key::Delete, true}, true, false},
    // Typing numbers with NumLock.
    {"KeypadDigitWithReader", {Key::Digit, true}, true, true},
    {"KeypadOtherWithReader", {Key::Other, true}, true, true},
    // The arrow keys of the keyboard itself are the learner's own.
    {"ArrowLeftWithReader", {Key::Left, false}, true, true},
    {"HomeWithReader", {Key::Home, false}, true, true},
    {"KeypadLeftWithoutReader", {Key::Left, true}, false, true},
    {"KeypadBeginWithoutReader", {Key::Begin, true}, false, true},
};

class KeyReach : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyReach, OnlyAKeypadNavigationKeyWithAReaderStaysAway) {
    EXPECT_EQ(ui::reachesTheWindows(GetParam().press, GetParam().screenReader), GetParam().reaches);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyReach, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
