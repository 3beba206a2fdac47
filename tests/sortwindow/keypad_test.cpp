// A screen reader's keypad keys that reach the sorting window late move nothing: not the
// keyboard on to "&Ende", where Space would end the program, nor the mode options.
#include "keypad_cases.h"
#include "sorting_window.h"

#include <ostream>
#include <string>

namespace {

using ui::Key;

using KeypadCase = zrtest::KeypadCase<ui::KeyPress>;
using zrtest::newData;
using zrtest::normal;
using zrtest::optimised;
using zrtest::pause;
using zrtest::recursive;
using zrtest::sortButton;

// Each press is a key and whether it comes from the keypad. Rows differ in one condition at a
// time: Down on "normal" stays put with the keypad and a reader, but selects "optimiert" once
// either the reader is absent or the key is the keyboard's own arrow. That shows it takes both to
// hold a key back.
const KeypadCase kPresses[] = {
    {"DownOnNormalWithReader", normal, {Key::Down, true}, true, normal, true},
    {"UpOnNormalWithReader", normal, {Key::Up, true}, true, normal, true},
    {"LeftOnNormalWithReader", normal, {Key::Left, true}, true, normal, true},
    {"RightOnSortWithReader", sortButton, {Key::Right, true}, true, sortButton, true},
    {"LeftOnSortWithReader", sortButton, {Key::Left, true}, true, sortButton, true},
    {"DownOnRecursiveWithReader", recursive, {Key::Down, true}, true, recursive, true},
    // Without a reader the keypad's arrows are arrows.
    {"DownOnNormalWithoutReader", normal, {Key::Down, true}, false, optimised, false},
    {"RightOnSortWithoutReader", sortButton, {Key::Right, true}, false, pause, true},
    {"LeftOnSortWithoutReader", sortButton, {Key::Left, true}, false, newData, true},
    // The keyboard's own arrows work with a reader too.
    {"ArrowDownOnNormalWithReader", normal, {Key::Down, false}, true, optimised, false},
    {"ArrowLeftOnSortWithReader", sortButton, {Key::Left, false}, true, newData, true},
};

} // namespace

class KeypadKey : public SortingWindow, public ::testing::WithParamInterface<KeypadCase> {
protected:
    void SetUp() override { start("6"); }
};

TEST_P(KeypadKey, MovesNothingWhileAScreenReaderListens) {
    const KeypadCase& given = GetParam();
    ui::deliverLearnerEvent([&] { form->learnerFocus(given.focused(*form)); });
    // The last column tells whether "normal" is still selected, which means something only if it
    // was selected before the press and giving the control the keyboard did not change it.
    ASSERT_TRUE(form->optNormal.value());
    platform.setScreenReaderActive(given.screenReader);

    ui::deliverLearnerEvent([&] { form->learnerKey(given.press); });

    EXPECT_EQ(form->activeControl(), &given.expected(*form));
    // Both options are checked, so a press that left both or neither selected would fail too.
    EXPECT_EQ(form->optNormal.value(), given.normal);
    EXPECT_EQ(form->optOptimiert.value(), !given.normal);
}

INSTANTIATE_TEST_SUITE_P(Presses, KeypadKey, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortingWindow, AHundredKeypadPressesDuringASortMoveNothing) {
    start("12");
    platform.setScreenReaderActive(true);
    // The presses pick their key with i % 10, so the divisor has to match the length of this list;
    // 100 presses use each key ten times.
    const Key keys[] = {Key::Left, Key::Up,    Key::Down,   Key::Right,    Key::Home,
                        Key::End,  Key::Begin, Key::PageUp, Key::PageDown, Key::Insert};
    int pressed = 0;
    int moved = 0;
    const ui::Control* during = nullptr;
    const long first = platform.yields() + 2;
    // The presses are planned three yields apart, from first to first + 297, and run inside the
    // click on cmdSort below. The locals they capture by reference are therefore still alive,
    // while i is copied because it changes with each round.
    for (int i = 0; i < 100; ++i)
        platform.atYield(first + 3L * i, [&, i] {
            const ui::Control* before = form->activeControl();
            // Keeps the control that had the keyboard at the first press, for the check at the
            // end.
            if (!during)
                during = before;
            form->learnerKey({keys[i % 10], true});
            ++pressed;
            // A press counts as moved if it shifts the keyboard or takes the selection from
            // "normal".
            if (form->activeControl() != before || !form->optNormal.value())
                ++moved;
        });
    // Alt+S: the sort locks its button and hands the keyboard to "&Warten".
    ui::deliverLearnerEvent([&] { form->learnerFocus(form->cmdSort); });
    click(form->cmdSort);

    // Proves that the sort lasted long enough for all the presses; without it, no movement could
    // simply mean no presses.
    EXPECT_EQ(pressed, 100);
    EXPECT_EQ(moved, 0);
    EXPECT_FALSE(platform.ended());
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    // The presses have to start on "&Warten", or they would say nothing about the keyboard moving
    // on from there.
    EXPECT_EQ(during, &form->cmdPause);
}
