/*
 * Checks what a screen reader is told of a window: the order in which it meets the controls, and
 * the name and description it speaks for each. Reading order is asked of the form after controls
 * were loaded, unloaded and restacked. Spoken texts come from free functions that combine a
 * control's caption with the accessible name and description the window sets, and the tests change
 * these one at a time to show which wins. The controls are members built on the form of the shared
 * fixture, so each test starts with fresh ones.
 */
#include "ui/accessible.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/textbox.h"
#include "uitest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Uses the display name because it carries the index, as in "txtEl(2)"; the plain name is the same
// for all elements of an array.
std::vector<std::string> namesOf(const std::vector<ui::Control*>& controls) {
    std::vector<std::string> names;
    for (const ui::Control* control : controls)
        names.push_back(control->displayName());
    return names;
}

// The order of declaration matters: the tests expect the controls to be read in the order they
// were made here, with the elements loaded later placed beside the first of their array.
class ReadingOrder : public uitest::ShownWindow {
protected:
    ui::Label lblInfo{form, "lblInfo"};
    ui::ControlArray<ui::TextBox> txtEl{form, "txtEl"};
    ui::ControlArray<ui::Label> lblEl{form, "lblEl"};
    ui::Label lblVergleich{form, "lblVergleich"};
};

TEST_F(ReadingOrder, KeepsAnArrayTogetherByIndexWhateverTheStackingAndTheLoading) {
    // Loaded out of turn and with the two arrays interleaved, so neither the order of loading nor
    // that of the children could give the expected result by chance.
    lblEl.load(3);
    txtEl.load(2);
    lblEl.load(2);
    txtEl.load(3);
    // The marker slips behind a cell, a cell comes to the front: the stacking changes.
    lblVergleich.zOrder(1);
    lblEl(2).zOrder(0);
    txtEl(1).zOrder(0);
    EXPECT_THAT(namesOf(form.readingOrder()),
                ElementsAre("lblInfo", "txtEl(1)", "txtEl(2)", "txtEl(3)", "lblEl(1)", "lblEl(2)",
                            "lblEl(3)", "lblVergleich"));

    // An element made again after its unloading takes its place by its index.
    lblEl.unload(2);
    lblEl.load(2);
    EXPECT_THAT(namesOf(form.readingOrder()),
                ElementsAre("lblInfo", "txtEl(1)", "txtEl(2)", "txtEl(3)", "lblEl(1)", "lblEl(2)",
                            "lblEl(3)", "lblVergleich"));
}

struct Caption {
    const char* caption;
    const char* spoken;
};

class SpokenCaption : public ::testing::TestWithParam<Caption> {};

// A single "&" is dropped, a doubled one is spoken as one, so "Daten && &Werte" becomes "Daten &
// Werte". A run of blanks, tabs and line breaks becomes one blank and disappears at either end: "
// a \t b  " gives "a b".
TEST_P(SpokenCaption, DropsTheAltMarkAndJoinsTheLines) {
    EXPECT_EQ(ui::spokenCaption(GetParam().caption), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, SpokenCaption,
    ::testing::Values(
        Caption{"&Sortieren", "Sortieren"}, Caption{"Original &Bubblesort", "Original Bubblesort"},
        Caption{"Sortier-&Modus", "Sortier-Modus"}, Caption{"Daten && &Werte", "Daten & Werte"},
        Caption{"Ende&", "Ende"}, Caption{"Noch nicht\r\ngetauscht", "Noch nicht getauscht"},
        Caption{"\r\ngetauscht", "getauscht"}, Caption{"  a \t b  ", "a b"}, Caption{"", ""}));

class SpokenTexts : public uitest::ShownWindow {
protected:
    ui::CommandButton cmdPause{form, "cmdPause"};
    ui::OptionButton optkurz{form, "optkurz"};
    ui::CheckBox chkRekursiv{form, "chkRekursiv"};
    ui::Frame Frame1{form, "Frame1"};
    ui::TextBox txtEl{form, "txtEl"};
    ui::Label lblInfo{form, "lblInfo"};
    ui::Label lblId{form, "lblId"};
    ui::Label lblSortiert{form, "lblSortiert"};
    ui::MenuEntry menHilfe{form, "menHilfe"};
};

// An accessible name wins over the caption. Without one the caption is spoken, stripped of its Alt
// mark on buttons, boxes and menu entries. A text box has no caption to fall back on, so its name
// stays empty until the window sets one.
TEST_F(SpokenTexts, ACaptionIsTheNameUnlessTheWindowGivesOne) {
    cmdPause.setCaption("&Warten");
    optkurz.setCaption("schnell");
    chkRekursiv.setCaption("&Rekursiv");
    menHilfe.setCaption("&Hilfe");
    // A label shows "&" as it stands, and so says it.
    lblId.setCaption("Zahlen & Reigen");
    form.setCaption("Bubblesort (Demo)");
    EXPECT_EQ(ui::spokenName(cmdPause), "Warten");
    EXPECT_EQ(ui::spokenName(optkurz), "schnell");
    EXPECT_EQ(ui::spokenName(chkRekursiv), "Rekursiv");
    EXPECT_EQ(ui::spokenName(menHilfe), "Hilfe");
    EXPECT_EQ(ui::spokenName(lblId), "Zahlen & Reigen");
    EXPECT_EQ(ui::spokenName(form), "Bubblesort (Demo)");
    EXPECT_EQ(ui::spokenName(txtEl), "");

    // The name follows the caption as it changes, until an accessible name is set; from then on
    // "&Weiter" is no longer spoken.
    cmdPause.setCaption("&Weiter");
    EXPECT_EQ(ui::spokenName(cmdPause), "Weiter");
    txtEl.setAccessibleName("Wert 1");
    EXPECT_EQ(ui::spokenName(txtEl), "Wert 1");
    cmdPause.setAccessibleName("Anhalten");
    EXPECT_EQ(ui::spokenName(cmdPause), "Anhalten");
}

TEST_F(SpokenTexts, AFrameIsNamedOnlyWhereItsBorderShowsTheCaption) {
    Frame1.setCaption("&Modus");
    EXPECT_EQ(ui::spokenName(Frame1), "Modus");
    // The caption is still set but no longer drawn, so it is not spoken either.
    Frame1.setBorderStyle(ui::BorderStyle::None);
    EXPECT_EQ(ui::spokenName(Frame1), "");
}

// While a label has no name of its own its caption serves as the name, and the description stays
// empty so that nothing is said twice. Once it has a name, the caption moves into the description,
// with the window's addition after a comma.
TEST_F(SpokenTexts, ALabelWithANameOfItsOwnSaysWhatItShowsThenWhatTheWindowAdds) {
    lblInfo.setCaption("Vergleiche 3 mit 2\r\n3 liegt hinter 2");
    EXPECT_EQ(ui::spokenDescription(lblInfo), "");
    lblInfo.setAccessibleName("Erkl\u00E4rung");
    EXPECT_EQ(ui::spokenDescription(lblInfo), "Vergleiche 3 mit 2 3 liegt hinter 2");
    lblInfo.setAccessibleDescription("sortiert");
    EXPECT_EQ(ui::spokenDescription(lblInfo), "Vergleiche 3 mit 2 3 liegt hinter 2, sortiert");
    // With nothing shown, the addition stands alone, without a leading comma.
    lblInfo.setCaption("");
    EXPECT_EQ(ui::spokenDescription(lblInfo), "sortiert");

    // A caption that begins with the name adds nothing to it.
    lblSortiert.setCaption("Sortiert + + + + + + +");
    // The whole caption is left out then, the plus signs included, and not just the word that
    // matches.
    lblSortiert.setAccessibleName("Sortiert");
    lblSortiert.setAccessibleDescription("Zelle 5 bis 6");
    EXPECT_EQ(ui::spokenDescription(lblSortiert), "Zelle 5 bis 6");

    // Any other control says only what the window says of it.
    cmdPause.setCaption("&Warten");
    EXPECT_EQ(ui::spokenDescription(cmdPause), "");
    cmdPause.setAccessibleDescription("h\u00E4lt den Sortierlauf an");
    EXPECT_EQ(ui::spokenDescription(cmdPause), "h\u00E4lt den Sortierlauf an");
}

// Because the texts are copied along, a loaded cell calls itself "Zelle 1" until the window gives
// it a name and description of its own.
TEST_F(SpokenTexts, ACopyInAControlArrayStartsWithTheTemplatesTexts) {
    ui::ControlArray<ui::Label> lblEl{form, "lblEl"};
    lblEl(1).setAccessibleName("Zelle 1");
    lblEl(1).setAccessibleDescription("sortiert");
    lblEl.load(2);
    EXPECT_EQ(lblEl(2).accessibleName(), "Zelle 1");
    EXPECT_EQ(lblEl(2).accessibleDescription(), "sortiert");
}

} // namespace
