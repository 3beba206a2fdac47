// The help menu opens the manual beside the program: the file, the command and the context of
// each entry, also while a sort runs.
#include "sortierfenster.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using HelpCall = ui::ScriptedPlatform::HelpCall;

namespace {

const std::string kHandbuch = "/opt/zahlenreigen/Zahlenreigen.hlp";

struct Hilfefall {
    const char* name;
    ui::MenuEntry frmZahlenreigen::*eintrag;
    HelpCall erwartet;
};

void PrintTo(const Hilfefall& fall, std::ostream* out) {
    *out << fall.name;
}

} // namespace

class Help : public Sortierfenster {
protected:
    void SetUp() override {
        platform.setProgramFolder("/opt/zahlenreigen");
        starte("6");
    }
};

class HelpEntry : public Help, public ::testing::WithParamInterface<Hilfefall> {};

TEST_P(HelpEntry, OpensTheManualWithItsCommandAndContext) {
    klicke(form.get()->*GetParam().eintrag);
    EXPECT_THAT(platform.helpCalls(), ElementsAre(GetParam().erwartet));
    EXPECT_EQ(form->cdlHilfe.helpFile(), kHandbuch);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HelpEntry,
    ::testing::Values(
        Hilfefall{
            "Bubblesort", &frmZahlenreigen::menHilfeBubblesort, {kHandbuch, ui::kHelpContext, 100}},
        // The list of topics, with the first topic's context set beforehand.
        Hilfefall{"Inhalt", &frmZahlenreigen::menHilfeInhalt, {kHandbuch, ui::kHelpFinder, 100}},
        Hilfefall{"Programm",
                  &frmZahlenreigen::menHilfeThemenProgramm,
                  {kHandbuch, ui::kHelpContext, 110}},
        Hilfefall{"Ueber", &frmZahlenreigen::menHilfeUeber, {kHandbuch, ui::kHelpContext, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Help, ReadsTheProgramsHelpFileAfreshAtEachClick) {
    klicke(form->menHilfeUeber);
    platform.setHelpFile("/anderswo/Zahlenreigen.hlp");
    klicke(form->menHilfeInhalt);
    EXPECT_THAT(platform.helpCalls(),
                ElementsAre(HelpCall{kHandbuch, ui::kHelpContext, 200},
                            HelpCall{"/anderswo/Zahlenreigen.hlp", ui::kHelpFinder, 100}));
}

TEST_F(Help, OpensWhileASortRunsWhichGoesOnToItsEnd) {
    const auto vorher = beschriftungen();
    platform.atYield(platform.yields() + 300,
                     [this] { form->menHilfeThemenProgramm.learnerClick(); });
    platform.atYield(platform.yields() + 900, [this] { form->menHilfeBubblesort.learnerClick(); });
    klicke(form->cmdSort);

    EXPECT_THAT(platform.helpCalls(), ElementsAre(HelpCall{kHandbuch, ui::kHelpContext, 110},
                                                  HelpCall{kHandbuch, ui::kHelpContext, 100}));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    auto zeile = beschriftungen();
    EXPECT_TRUE(std::is_sorted(zeile.begin(), zeile.end()));
    auto erwartet = vorher;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(zeile, erwartet);
}
