// The help menu opens the manual beside the program: the file, the command and the context of
// each entry, also while a sort runs.
#include "sorting_window.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using HelpCall = ui::ScriptedPlatform::HelpCall;

namespace {

const std::string kManual = "/opt/zahlenreigen/Zahlenreigen.hlp";

struct HelpCase {
    const char* name;
    ui::MenuEntry frmZahlenreigen::*entry;
    HelpCall expected;
};

void PrintTo(const HelpCase& given, std::ostream* out) {
    *out << given.name;
}

} // namespace

class Help : public SortingWindow {
protected:
    void SetUp() override {
        platform.setProgramFolder("/opt/zahlenreigen");
        start("6");
    }
};

class HelpEntry : public Help, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpEntry, OpensTheManualWithItsCommandAndContext) {
    click(form.get()->*GetParam().entry);
    EXPECT_THAT(platform.helpCalls(), ElementsAre(GetParam().expected));
    EXPECT_EQ(form->cdlHilfe.helpFile(), kManual);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HelpEntry,
    ::testing::Values(
        HelpCase{
            "Bubblesort", &frmZahlenreigen::menHilfeBubblesort, {kManual, ui::kHelpContext, 100}},
        // The list of topics, with the first topic's context set beforehand.
        HelpCase{"Inhalt", &frmZahlenreigen::menHilfeInhalt, {kManual, ui::kHelpFinder, 100}},
        HelpCase{
            "Programm", &frmZahlenreigen::menHilfeThemenProgramm, {kManual, ui::kHelpContext, 110}},
        HelpCase{"Ueber", &frmZahlenreigen::menHilfeUeber, {kManual, ui::kHelpContext, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Help, ReadsTheProgramsHelpFileAfreshAtEachClick) {
    click(form->menHilfeUeber);
    platform.setHelpFile("/anderswo/Zahlenreigen.hlp");
    click(form->menHilfeInhalt);
    EXPECT_THAT(platform.helpCalls(),
                ElementsAre(HelpCall{kManual, ui::kHelpContext, 200},
                            HelpCall{"/anderswo/Zahlenreigen.hlp", ui::kHelpFinder, 100}));
}

TEST_F(Help, OpensWhileASortRunsWhichGoesOnToItsEnd) {
    const auto before = captions();
    platform.atYield(platform.yields() + 300,
                     [this] { form->menHilfeThemenProgramm.learnerClick(); });
    platform.atYield(platform.yields() + 900, [this] { form->menHilfeBubblesort.learnerClick(); });
    click(form->cmdSort);

    EXPECT_THAT(platform.helpCalls(), ElementsAre(HelpCall{kManual, ui::kHelpContext, 110},
                                                  HelpCall{kManual, ui::kHelpContext, 100}));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    auto row = captions();
    EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
    auto expected = before;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(row, expected);
}
