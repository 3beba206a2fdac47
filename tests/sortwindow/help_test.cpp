// The help menu opens the manual beside the program: the file, the command and the context of
// each entry, also while a sort runs.
#include "graphwindow/frmgrafisch.h"
#include "sorting_window.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using HelpCall = ui::ScriptedPlatform::HelpCall;

namespace {

// This has to stay the folder that SetUp hands to the platform plus the file name, since the
// expected calls are compared with it as whole paths.
const std::string kManual = "/opt/zahlenreigen/Zahlenreigen.hlp";

struct HelpCase {
    const char* name;
    // A pointer to member, because the table names entries before any form exists; the test
    // applies it to the form that its own SetUp has started.
    ui::MenuEntry frmZahlenreigen::*entry;
    HelpCall expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HelpCase; without it a failure would describe the parameter far less readably.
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
    // The operator ->* needs the raw pointer, as the standard smart pointers do not overload it.
    click(form.get()->*GetParam().entry);
    // ElementsAre with one element also fails if the click made no call or a second one.
    EXPECT_THAT(platform.helpCalls(), ElementsAre(GetParam().expected));
    EXPECT_EQ(form->cdlHilfe.helpFile(), kManual);
}

// The lambda's name ends the test's full name, as in
// Entries/HelpEntry.OpensTheManualWithItsCommandAndContext/Bubblesort; it has to be unique and
// made of letters, digits or underscores, hence "Ueber".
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
    // The path changes between two clicks on the same form, so a path remembered from the first
    // click would show up in the second call. The context must not linger either: 200 is followed
    // by 100.
    platform.setHelpFile("/anderswo/Zahlenreigen.hlp");
    click(form->menHilfeInhalt);
    EXPECT_THAT(platform.helpCalls(),
                ElementsAre(HelpCall{kManual, ui::kHelpContext, 200},
                            HelpCall{"/anderswo/Zahlenreigen.hlp", ui::kHelpFinder, 100}));
}

TEST_F(Help, OpensWhileASortRunsWhichGoesOnToItsEnd) {
    const auto before = captions();
    // Both clicks are planned before the sort starts, because click(cmdSort) returns only when the
    // sort is over. The offsets 300 and 900 have to fall within the sort of six cells; in a
    // shorter sort a click would not happen and the list of calls below would be too short.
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
    // Order alone would also accept a row that had lost or doubled a value; the sorted copy of the
    // earlier row shows that the same values are still there.
    EXPECT_EQ(row, expected);
}

namespace {

struct HelpKeyCase {
    // A function rather than a pointer to member, since the windows are reached in different ways:
    // the form itself, an object behind a pointer and a direct member.
    const char* name;
    // Opens the window, from the sorting window, and gives it back.
    ui::Form& (*open)(frmZahlenreigen&);
    HelpCall expected;
};

void PrintTo(const HelpKeyCase& given, std::ostream* out) {
    *out << given.name;
}

ui::Form& sortingWindow(frmZahlenreigen& f) {
    return f;
}
ui::Form& graphWindow(frmZahlenreigen& f) {
    // The click comes first, and only then is the pointer to the graph window followed.
    ui::deliverLearnerEvent([&] { f.cmdGrafisch.learnerClick(); });
    return *f.Grafikfenster;
}
ui::Form& protocolWindow(frmZahlenreigen& f) {
    ui::deliverLearnerEvent([&] { f.menDatenProtokoll.learnerClick(); });
    return f.Protokollfenster;
}

} // namespace

class HelpKey : public Help, public ::testing::WithParamInterface<HelpKeyCase> {};

TEST_P(HelpKey, F1OpensTheManualAtTheTopicOfTheWindow) {
    ui::Form& window = GetParam().open(*form);
    // F1 in a hidden window opens nothing, so a window that failed to open is reported here and
    // not as a missing help call.
    ASSERT_TRUE(window.visible());
    ui::deliverLearnerEvent([&] { window.learnerHelpKey(); });
    EXPECT_THAT(platform.helpCalls(), ElementsAre(GetParam().expected));
}

// The calls with kHelpKey find their topic by the heading in the fourth member and leave the
// context at 0.
INSTANTIATE_TEST_SUITE_P(
    Windows, HelpKey,
    ::testing::Values(
        // The sorting window opens what "Themen zum Programm" opens: the topic begins with it.
        HelpKeyCase{"SortingWindow", sortingWindow, {kManual, ui::kHelpContext, 110}},
        // The other two have headings of their own inside that topic.
        HelpKeyCase{"GraphWindow", graphWindow, {kManual, ui::kHelpKey, 0, "Das Grafikfenster"}},
        HelpKeyCase{"ProtocolWindow", protocolWindow, {kManual, ui::kHelpKey, 0, "Das Protokoll"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Help, F1InAHiddenWindowOpensNothing) {
    // The protocol window is a member of the form, so it can be given the key although this test
    // has not opened it.
    ui::deliverLearnerEvent([&] { form->Protokollfenster.learnerHelpKey(); });
    EXPECT_TRUE(platform.helpCalls().empty());
}
