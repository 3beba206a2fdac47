// Actions that change nothing a listener would hear of by itself say their result in a short
// line: "&Wiederholen" the row it put back, the menu's sorting mode the mode now chosen, the
// menu "&Ansicht" the size the windows show.
#include "record.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Which of the window's entries a case chooses, in order.
enum class Entry { Normal, Optimiert, Rekursiv, Groesser, Kleiner, Normalgroesse };

struct SpokenCase {
    const char* name;
    std::vector<Entry> chosen;
    // Each line heard, as "control: line".
    std::vector<std::string> heard;
};

void PrintTo(const SpokenCase& c, std::ostream* out) {
    *out << c.name;
}

class Spoken : public SortingWindow {
protected:
    void SetUp() override {
        platform.setScreenSize(1920, 1080);
        start("6");
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            if (property == ui::Property::Announcement)
                heard.push_back(component.displayName() + ": " + component.announcement());
        });
    }
    void TearDown() override { platform.onWrite(nullptr); }

    ui::MenuEntry& entry(Entry e) const {
        switch (e) {
        case Entry::Normal:
            return form->menDatenSortmodusNormal;
        case Entry::Optimiert:
            return form->menDatenSortmodusOptimiert;
        case Entry::Rekursiv:
            return form->menDatenSortmodusRekursiv;
        case Entry::Groesser:
            return form->menAnsichtGroesser;
        case Entry::Kleiner:
            return form->menAnsichtKleiner;
        default:
            return form->menAnsichtNormalgroesse;
        }
    }

    std::vector<std::string> heard;
};

class SpokenResult : public Spoken, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenResult, SaysTheResultOfEachChoice) {
    for (Entry e : GetParam().chosen)
        click(entry(e));
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SpokenResult,
    ::testing::Values(
        SpokenCase{"OptimiertFromNormal", {Entry::Optimiert}, {"lblInfo: optimiert"}},
        // Each entry switches the mode, also the one checked: the listener hears where it went.
        SpokenCase{"NormalWhileNormalSwitchesToOptimiert", {Entry::Normal}, {"lblInfo: optimiert"}},
        SpokenCase{"BackToNormal",
                   {Entry::Optimiert, Entry::Optimiert},
                   {"lblInfo: optimiert", "lblInfo: normal"}},
        // "&Rekursiv" taken off leaves the normal mode.
        SpokenCase{"RekursivOnAndOff",
                   {Entry::Rekursiv, Entry::Rekursiv},
                   {"lblInfo: rekursiv", "lblInfo: normal"}},
        SpokenCase{"OptimiertEndsRekursiv",
                   {Entry::Rekursiv, Entry::Optimiert},
                   {"lblInfo: rekursiv", "lblInfo: optimiert"}},
        SpokenCase{"SizesUpDownAndBack",
                   {Entry::Groesser, Entry::Groesser, Entry::Kleiner, Entry::Normalgroesse},
                   {"lblInfo: 125 %", "lblInfo: 150 %", "lblInfo: 125 %", "lblInfo: 100 %"}},
        // Already at the normal size, it still says the size shown.
        SpokenCase{"NormalgroesseAtTheNormalSize", {Entry::Normalgroesse}, {"lblInfo: 100 %"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen shrank after "&Größer" was enabled, below even the size chosen before: the size
// said is the one the windows show.
TEST_F(Spoken, GroesserOnAScreenThatHasNoRoomSaysTheSizeShown) {
    click(form->menAnsichtGroesser);
    ASSERT_TRUE(form->menAnsichtGroesser.enabled());
    // The sorting window at 125 % is 631 pixels wide.
    platform.setScreenSize(600, 400);
    click(form->menAnsichtGroesser);
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"lblInfo: 125 %", "lblInfo: 100 %"}));
}

TEST_F(Spoken, WiederholenSaysTheRowAsItBegan) {
    setRow(*form, {"60", "5", "", "40", "30", "7"});
    click(form->cmdSort);
    heard.clear();
    click(form->menDatenWiederholen);
    // An empty cell is named, so that the count of values is heard right.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"lblInfo: Reihe wie zu Beginn: 60 5 (leer) 40 30 7"}));
}

} // namespace
