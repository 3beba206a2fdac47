/*
 * Starts the sorting window on a scripted platform and checks the state, layout, menus and order
 * of writes it leaves behind. A test first sets up what the load will read, such as the answer to
 * the count prompt or the twips per pixel, and then shows the window. The load turns these into
 * settings, labels and entry boxes, and the test reads them back through `form` and `platform`.
 * Anything set after the window is shown comes too late for the load. Two parameterised suites
 * repeat this start for several screens and for the look of single controls.
 */
#include "module/modzahlenreigen.h"
#include "record.h"
#include "sorting_window.h"
#include "sortwindow/farben.h"

#include <cmath>
#include <gmock/gmock.h>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

using namespace modZahlenreigen;

namespace {

// Notes whether the sorting window was on the screen while the count prompt was open.
class WatchingPlatform : public ui::ScriptedPlatform {
public:
    // Looks at the forms before handing over to the scripted answer, so the flags describe the
    // moment the prompt opens. The answer itself still comes from the queue filled by
    // `answerInputBox`.
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override {
        // Takes in every form that exists, not only the sorting window, so one prompt adds as many
        // flags as there are forms.
        for (ui::Form* form : ui::Form::all())
            windowShown.push_back(form->visible());
        return ScriptedPlatform::inputBox(prompt, title, defaultAnswer);
    }
    // Grows with each prompt and is never cleared: with two forms, a second prompt would make it
    // four entries long, and a comparison with two would fail.
    std::vector<bool> windowShown;
};

// Accepts 10000 to 99999 written as plain digits. "60000" passes, "06000" fails on its leading
// zero and "6000" on its length. The length is tested first, so an empty text never gets as far as
// `text[0]`.
bool isFiveDigitNumber(const std::string& text) {
    return text.size() == 5 && text.find_first_not_of("0123456789") == std::string::npos &&
           text[0] != '0';
}

} // namespace

using StartUp = SortingWindow;

// The fixture is `SortingWindow`; the alias only gives these tests the suite name StartUp.
TEST_F(StartUp, LeavesTheWindowReadyToSortARowOfRandomNumbers) {
    start("6");

    EXPECT_TRUE(form->loaded());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    EXPECT_FLOAT_EQ(form->left(), 10);
    EXPECT_FLOAT_EQ(form->width(), 7590);
    EXPECT_FLOAT_EQ(form->clientHeight(), 3270);

    // At the 15 twips per pixel behind these numbers the gaps are two pixels, 2 * 15 = 30. The
    // steps add a fixed part to the gap: 1215 + 30 = 1245 across and 360 + 30 = 390 down.
    EXPECT_EQ(form->einstellungen.AbstandX, 30);
    EXPECT_EQ(form->einstellungen.AbstandY, 30);
    EXPECT_EQ(form->einstellungen.SchrittX, 1245);
    EXPECT_EQ(form->einstellungen.SchrittY, 390);
    EXPECT_DOUBLE_EQ(form->einstellungen.Pi, 3.141592653589793);
    EXPECT_EQ(form->einstellungen.Verzoegerung, 4);
    EXPECT_EQ(form->einstellungen.Winkelschritt, 3);

    // Has to stop the test on failure, because the count is the upper bound of the loop that
    // indexes the labels and boxes. Both arrays are used from 1, not 0.
    ASSERT_EQ(form->einstellungen.Anzahl, 6);
    for (int i = 1; i <= form->einstellungen.Anzahl; ++i) {
        SCOPED_TRACE(i);
        // The numbers are random, so only their form can be checked, not their values or whether
        // two of them are equal.
        EXPECT_TRUE(isFiveDigitNumber(form->lblEl(i).caption())) << form->lblEl(i).caption();
        EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
        EXPECT_TRUE(form->lblEl(i).visible());
        // The entry boxes are hidden but already stand at the places of their labels, so that
        // typing can later happen where the number is shown.
        EXPECT_FALSE(form->txtEl(i).visible());
        EXPECT_FLOAT_EQ(form->txtEl(i).left(), form->lblEl(i).left());
        EXPECT_FLOAT_EQ(form->txtEl(i).top(), 480);
    }
    EXPECT_FLOAT_EQ(form->lblEl(1).left(), 30);
    EXPECT_FLOAT_EQ(form->lblEl(1).top(), 480);

    EXPECT_FALSE(form->lblVergleich.visible());
    EXPECT_FALSE(form->lblSortiert.visible());
    EXPECT_FALSE(form->lblTausch.visible());
    EXPECT_EQ(form->lblInfo.caption(), "");

    EXPECT_FALSE(form->fraEingabe.visible());
    // Both options of a pair are checked, since one being on does not prove that the other is off.
    EXPECT_TRUE(form->optZufall.value());
    EXPECT_FALSE(form->optEingabe.value());
    EXPECT_TRUE(form->optkurz.value());
    EXPECT_FALSE(form->optlangsam.value());

    EXPECT_TRUE(form->optNormal.value());
    EXPECT_FALSE(form->optOptimiert.value());
    EXPECT_TRUE(form->menDatenSortmodusNormal.checked());
    EXPECT_FALSE(form->menDatenSortmodusOptimiert.checked());
    EXPECT_FALSE(form->menDatenSortmodusRekursiv.checked());
    EXPECT_TRUE(form->chkRekursiv.visible());
    EXPECT_TRUE(form->chkRekursiv.enabled());
    EXPECT_EQ(form->chkRekursiv.value(), ui::CheckBox::Unchecked);
    EXPECT_TRUE(form->optOptimiert.enabled());
    EXPECT_FALSE(form->Rekursiv);

    // The loop stops at no failure, and the name after `<<` tells which button was disabled.
    for (ui::CommandButton* button : {&form->cmdNeu, &form->cmdSort, &form->cmdPause,
                                      &form->cmdEnde, &form->cmdGrafisch, &form->cmdOk})
        EXPECT_TRUE(button->enabled()) << button->name();
    EXPECT_TRUE(form->menDatenSortieren.enabled());
    EXPECT_EQ(form->cmdPause.caption(), "&Warten");
    EXPECT_FALSE(form->Pause);
    EXPECT_EQ(platform.helpFile(), platform.programFolder() + "/Zahlenreigen.hlp");
}

TEST_F(StartUp, TheGreyedBoxBecomesUncheckedThroughItsReaction) {
    // Built by hand because `start` would already show the window, and the state between
    // construction and load is what this test has to see and change.
    form = std::make_unique<frmZahlenreigen>();
    EXPECT_EQ(form->chkRekursiv.value(), ui::CheckBox::Grayed);
    // Only the box's reaction puts these back, so they show that it ran.
    form->Rekursiv = true;
    form->optOptimiert.setEnabled(false);
    // Must be queued before `show`, since the count is asked for while `show` is still running.
    platform.answerInputBox("6");
    ui::deliverLearnerEvent([&] { form->show(); });

    EXPECT_EQ(form->chkRekursiv.value(), ui::CheckBox::Unchecked);
    EXPECT_FALSE(form->Rekursiv);
    EXPECT_TRUE(form->optOptimiert.enabled());
}

// Uses a platform and a window of its own in place of the fixture's. The watcher is declared
// first, so it is destroyed last and outlives the window that calls it.
TEST_F(StartUp, AsksForTheCountWhileTheWindowIsHidden) {
    WatchingPlatform watcher;
    watcher.answerInputBox("8");
    frmZahlenreigen window;
    ui::deliverLearnerEvent([&] { window.show(); });

    // Stops the test when there was no prompt, because the first one is read right after.
    ASSERT_EQ(watcher.prompts().size(), 1u);
    const auto& prompt = watcher.prompts()[0];
    EXPECT_EQ(prompt.title, "Festlegung");
    EXPECT_EQ(prompt.prompt, "Wieviele Elemente?\r\n(Mindestens 6, H\u00F6chstens 12)");
    EXPECT_EQ(prompt.defaultAnswer, "12");
    // The sorting window and the protocol, which is never shown unasked.
    EXPECT_EQ(watcher.windowShown, (std::vector<bool>{false, false}));
    // Together with the flags above this shows the change: hidden while the question is open,
    // visible once `show` has returned.
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.einstellungen.Anzahl, 8);
}

TEST_F(StartUp, DesignLayoutOfThePanelAndTheRow) {
    start();
    // Places count from the control's own container, which is why `optNormal`, `optZufall` and
    // `optkurz` can all stand at 0, 0.
    struct Place {
        const ui::Control* control;
        float left, top, width, height;
    };
    // `lblId(0)` and `lblId(1)` differ by 15 twips in both directions and have the same size. They
    // carry one caption in two colours, so the rear one shows as an edge of the front one.
    const Place places[] = {
        {&form->Frame3, 60, 1140, 5535, 2055},
        {&form->chkRekursiv, 3300, 180, 1035, 195},
        {&form->cmdPause, 4680, 1020, 855, 315},
        {&form->cmdSort, 2100, 120, 915, 315},
        {&form->cmdNeu, 60, 660, 1095, 315},
        {&form->cmdEnde, 4620, 1740, 855, 315},
        {&form->Frame1, 1080, 0, 975, 495},
        {&form->optNormal, 0, 0, 915, 255},
        {&form->optOptimiert, 0, 240, 915, 255},
        {&form->fraEingabe, 1320, 540, 2175, 435},
        {&form->optZufall, 0, 0, 1275, 195},
        {&form->optEingabe, 0, 240, 915, 195},
        {&form->cmdOk, 1440, 60, 615, 315},
        {&form->Frame2, 0, 0, 1035, 495},
        {&form->optkurz, 0, 0, 915, 195},
        {&form->optlangsam, 0, 240, 915, 195},
        {&form->cmdGrafisch, 2880, 1740, 1515, 315},
        {&form->lblId(0), 60, 1860, 2835, 255},
        {&form->lblInfo, 60, 1020, 2835, 795},
        {&form->lblTausch, 2940, 1020, 1515, 555},
        {&form->lblId(1), 75, 1875, 2835, 255},
        {&form->lblSortiert, 960, 840, 630, 240},
        {&form->lblVergleich, 60, 120, 1215, 225},
        // The counts line, in the panel's corner that holds nothing else.
        {&form->lblZaehler, 3540, 420, 1995, 555},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.control->displayName());
        EXPECT_FLOAT_EQ(place.control->left(), place.left);
        EXPECT_FLOAT_EQ(place.control->top(), place.top);
        EXPECT_FLOAT_EQ(place.control->width(), place.width);
        EXPECT_FLOAT_EQ(place.control->height(), place.height);
    }

    // Back to front, as the panel is laid out.
    std::vector<std::string> panel;
    // The order counts as much as the names: `lblId(1)` comes last and so lies in front of
    // `lblId(0)`. Exchanging the two would put the other colour on top.
    for (const ui::Control* control : form->Frame3.children())
        panel.push_back(control->displayName());
    EXPECT_EQ(panel,
              (std::vector<std::string>{"chkRekursiv", "cmdPause", "cmdSort", "cmdNeu", "cmdEnde",
                                        "Frame1", "fraEingabe", "Frame2", "cmdGrafisch", "lblId(0)",
                                        "lblInfo", "lblTausch", "lblZaehler", "lblId(1)"}));

    std::vector<std::string> focus;
    // Hidden controls are in the focus order too: the six entry boxes lead it although the start
    // leaves them invisible. Labels and frames do not appear.
    for (const ui::Control* control : form->focusOrder())
        focus.push_back(control->displayName());
    EXPECT_EQ(focus, (std::vector<std::string>{"txtEl(1)", "txtEl(2)", "txtEl(3)", "txtEl(4)",
                                               "txtEl(5)", "txtEl(6)", "cmdGrafisch", "optlangsam",
                                               "optkurz", "cmdOk", "optEingabe", "optZufall",
                                               "optOptimiert", "optNormal", "cmdEnde", "cmdNeu",
                                               "cmdSort", "cmdPause", "chkRekursiv"}));

    EXPECT_EQ(form->lblSortiert.caption().size(), 214u);
    // `rfind` with position 0 can match only at the very start, so this is a test for a prefix.
    // The length checked before it covers the rest of the caption.
    EXPECT_EQ(form->lblSortiert.caption().rfind("Sortiert + + +", 0), 0u);
    EXPECT_EQ(form->lblEl(1).alignment(), ui::Alignment::Right);
    EXPECT_EQ(form->lblEl(1).borderStyle(), ui::BorderStyle::FixedSingle);
    EXPECT_EQ(form->lblEl(1).font().points, 9.75);
    EXPECT_EQ(form->lblVergleich.backColor(), 0x0080FFFFu);
    EXPECT_EQ(form->lblVergleich.foreColor(), 0x000000FFu);
    EXPECT_EQ(form->lblSortiert.backColor(), 0x00C00000u);
    EXPECT_EQ(form->lblSortiert.foreColor(), 0x0000FFFFu);
    EXPECT_EQ(form->txtEl(1).maxLength(), 9);
    EXPECT_EQ(form->lblId(0).caption(), form->lblId(1).caption());
    EXPECT_EQ(form->lblId(0).caption().find("2005") != std::string::npos, true);
    EXPECT_FALSE(form->minButton());
    EXPECT_FALSE(form->maxButton());
    EXPECT_TRUE(form->controlBox());
    EXPECT_EQ(form->icon().width, 32);
    EXPECT_EQ(form->icon().height, 32);
}

TEST_F(StartUp, TheMenuBarHoldsEveryEntry) {
    start();
    std::vector<std::string> entries;
    // A lambda has no name to call itself by, so it is handed to itself as `self`. The return type
    // must be written out, because the recursive call needs it before it could be deduced.
    auto collect = [&](auto& self, const std::vector<ui::MenuEntry*>& menu,
                       const std::string& indent) -> void {
        for (const ui::MenuEntry* entry : menu) {
            // Each level adds two blanks and a checked entry gets a mark: "&Normal", two levels
            // below "&Daten", becomes "    &Normal [x]". A parent is written before its children,
            // so the list reads like the opened menu.
            entries.push_back(indent + entry->caption() + (entry->checked() ? " [x]" : ""));
            self(self, entry->entries(), indent + "  ");
        }
    };
    collect(collect, form->menuBar(), "");
    // Compares the whole list, so an added, missing or moved entry fails, and so does a mark on
    // any entry but "&Normal". A new menu entry has to be added here as well.
    EXPECT_EQ(entries, (std::vector<std::string>{"&Programm",
                                                 "  &Beenden",
                                                 "&Daten",
                                                 "  &Neu",
                                                 "  &Beispiele",
                                                 "    aufsteigend",
                                                 "    absteigend",
                                                 "    die letzten zwei vertauscht",
                                                 "    kleinster Wert ganz hinten",
                                                 "    gr\u00F6\u00DFter Wert ganz vorn",
                                                 "  &Sortieren",
                                                 "  &Einzelschritt",
                                                 "  Schritt &zur\u00FCck",
                                                 "  &Wiederholen",
                                                 "  Reihe &vorlesen",
                                                 "  Sortier-&Modus",
                                                 "    &Normal [x]",
                                                 "    &Optimiert",
                                                 "    &Rekursiv",
                                                 "  &Grafisch sortieren",
                                                 "  &Protokoll",
                                                 "  &Arbeitsblatt drucken\u2026",
                                                 "&Ansicht",
                                                 "  &Gr\u00F6\u00DFer",
                                                 "  &Kleiner",
                                                 "  &Normalgr\u00F6\u00DFe",
                                                 "  Kr\u00E4ftige &Farben",
                                                 "  -",
                                                 "  &Vollbild",
                                                 "  -",
                                                 "  Zum &Zuh\u00F6ren",
                                                 "&Hilfe",
                                                 "  &Inhaltsverzeichnis",
                                                 "  Hilfe-&Themen",
                                                 "    Was ist &Bubblesort?",
                                                 "    Das &Programm",
                                                 "  &\u00DCber"}));
}

TEST_F(StartUp, TheSpeedOptionsSetDelayUnitAndAngleStep) {
    start();
    // Slow is chosen first because the window starts fast: clicking `optkurz` at once would find 4
    // and 3 there already and prove nothing.
    click(form->optlangsam);
    EXPECT_EQ(form->einstellungen.Verzoegerung, 80);
    EXPECT_EQ(form->einstellungen.Winkelschritt, 1);
    EXPECT_FALSE(form->optkurz.value());
    click(form->optkurz);
    EXPECT_EQ(form->einstellungen.Verzoegerung, 4);
    EXPECT_EQ(form->einstellungen.Winkelschritt, 3);
}

TEST_F(StartUp, ClosingTheWindowEndsTheProgram) {
    start();
    ui::deliverLearnerEvent([&] { form->learnerClose(); });
    EXPECT_TRUE(platform.ended());
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_FALSE(form->visible());
}

// One screen and the settings expected on it. `name` becomes part of the test's name, so it must
// be unique and hold only letters, digits or underscores.
struct ScreenMeasure {
    const char* name;
    float twipsX, twipsY;
    std::int32_t abstandX, abstandY, schrittX, schrittY;
};

// The parameter comes in through the interface class, because `SortingWindow` is already a test
// fixture and `TestWithParam` would bring in the fixture base a second time.
class LayoutSettings : public SortingWindow, public ::testing::WithParamInterface<ScreenMeasure> {};

// Each gap is twice the twips per pixel, rounded, and each step is 1215 or 360 plus the rounded
// gap. At 12.75 across, 25.5 becomes 26 and the step 1215 + 26 = 1241.
TEST_P(LayoutSettings, FollowTheScreensTwipsPerPixelRoundedHalvesToEven) {
    const ScreenMeasure& measure = GetParam();
    // Comes before `start`, because the load works out the settings from these values.
    platform.setTwipsPerPixel(measure.twipsX, measure.twipsY);
    start("6");
    EXPECT_EQ(form->einstellungen.AbstandX, measure.abstandX);
    EXPECT_EQ(form->einstellungen.AbstandY, measure.abstandY);
    EXPECT_EQ(form->einstellungen.SchrittX, measure.schrittX);
    EXPECT_EQ(form->einstellungen.SchrittY, measure.schrittY);
    EXPECT_FLOAT_EQ(form->lblEl(1).left(), static_cast<float>(measure.abstandX));
    EXPECT_FLOAT_EQ(form->txtEl(1).left(), static_cast<float>(measure.abstandX));
}

// The quarters are exact in binary, so doubling them gives a true half and the rounding rule alone
// decides. A value like 12.3 would not test it.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutSettings,
    ::testing::Values(ScreenMeasure{"At15", 15, 15, 30, 30, 1245, 390},
                      ScreenMeasure{"At12", 12, 12, 24, 24, 1239, 384},
                      ScreenMeasure{"At20", 20, 20, 40, 40, 1255, 400},
                      // 24.5 and 40.5 go down to the even neighbour, 25.5 and 39.5 up.
                      ScreenMeasure{"HalvesDownToEven", 12.25f, 20.25f, 24, 40, 1239, 400},
                      ScreenMeasure{"HalvesUpToEven", 12.75f, 19.75f, 26, 40, 1241, 400}),
    [](const ::testing::TestParamInfo<ScreenMeasure>& info) { return info.param.name; });

TEST_F(StartUp, FormLoadWritesInItsOrder) {
    std::vector<std::string> writes;
    // The window is built before the listener is set, so writes made during construction are not
    // recorded.
    form = std::make_unique<frmZahlenreigen>();
    const frmZahlenreigen& window = *form;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        // The window's own writes are told apart by address and get short names; those of its
        // controls go on to the list of prefixes below.
        if (&component == &window) {
            if (property == ui::Property::Visible)
                writes.push_back(window.visible() ? "Show" : "Hide");
            // Cut to a whole number so that the entry reads "Left=10" and not "Left=10.000000".
            if (property == ui::Property::Left)
                writes.push_back("Left=" + std::to_string(static_cast<int>(window.left())));
            // The settings and the help file are there before the window shows.
            if (property == ui::Property::Visible && writes.size() == 1) {
                // Runs once at most: the size is 1 only right after the first entry, and the later
                // "Hide" and "Show" find a longer list.
                EXPECT_EQ(form->einstellungen.SchrittX, 1245);
                EXPECT_EQ(form->einstellungen.SchrittY, 390);
                EXPECT_FALSE(platform.helpFile().empty());
            }
            return;
        }
        const std::string entry = Record::entryFor(component, property);
        // A prefix with a value, such as "optkurz.Value=1", keeps only the switching on; one
        // without, such as "cmdNeu.Enabled", keeps every write, and "txtEl(1)." every property. No
        // prefix begins another, so a write is recorded once at most.
        for (const char* watched :
             {"lblVergleich.Visible", "lblEl(1).Left", "txtEl(1).", "optkurz.Value=1",
              "cmdNeu.Enabled", "optZufall.Value=1", "optNormal.Value=1", "fraEingabe.Visible",
              "cmdSort.Enabled", "menDatenSortieren.Enabled", "cmdPause.Caption"})
            if (entry.rfind(watched, 0) == 0)
                writes.push_back(entry);
    });
    platform.answerInputBox("6");
    ui::deliverLearnerEvent([&] { form->show(); });
    // The listener refers to locals of this test, while `form` belongs to the fixture and lives
    // longer. Left in place, a later write would reach a destroyed list.
    platform.onWrite(nullptr);

    // Order and number both count: a write done twice fails as much as one done too early. The
    // type is spelled out so that the literals become strings.
    EXPECT_THAT(
        writes,
        ::testing::ElementsAreArray<std::string>(
            {"Show", "Left=10", "lblVergleich.Visible=0", "lblEl(1).Left=30", "txtEl(1).Left=30",
             "txtEl(1).Top=480", "txtEl(1).Visible=0", "optkurz.Value=1", "cmdNeu.Enabled=1",
             "optZufall.Value=1", "optNormal.Value=1",
             // "&Neue Daten", pressed in code, hides the window and shows it again.
             "fraEingabe.Visible=1", "cmdSort.Enabled=0", "menDatenSortieren.Enabled=0", "Hide",
             "Show", "fraEingabe.Visible=0", "cmdSort.Enabled=1", "menDatenSortieren.Enabled=1",
             "cmdPause.Caption=&Warten"}));
}

namespace {

// Eight digits with leading zeros, so 0x0080FFFF gives "0080FFFF". `setw` holds only for the next
// output and therefore stands directly before the colour.
std::string hex(ui::Color color) {
    std::ostringstream text;
    text << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << color;
    return text.str();
}

// A stream drops trailing zeros, so 9.75 stays "9.75" and 8 stays "8"; `std::to_string` would
// write "9.750000".
std::string fontOf(const ui::Font& font) {
    std::ostringstream text;
    text << font.points << (font.bold ? " bold" : "");
    return text.str();
}

// A label's look in one line: colours, background, border, alignment and font size.
std::string looksOf(const ui::Label& label) {
    // Any alignment that is neither centred nor right is reported as "left".
    const char* alignment = label.alignment() == ui::Alignment::Center  ? "centred"
                            : label.alignment() == ui::Alignment::Right ? "right"
                                                                        : "left";
    // The conditionals need their parentheses, as `+` binds more tightly than `?:`. The wanted
    // texts below follow this order and wording exactly, so a change here means changing all the
    // label cases.
    return "back " + hex(label.backColor()) + ", fore " + hex(label.foreColor()) + ", " +
           (label.backStyle() == ui::BackStyle::Transparent ? "transparent" : "opaque") + ", " +
           (label.borderStyle() == ui::BorderStyle::FixedSingle ? "border" : "no border") + ", " +
           alignment + ", " + fontOf(label.font());
}

std::string looksOf(const ui::TextBox& box) {
    return "max " + std::to_string(box.maxLength()) + ", " + fontOf(box.font());
}

// `actual` is a plain function pointer, so the lambdas given for it must not capture anything; the
// window reaches them as their argument.
struct DesignCase {
    const char* name;
    std::string (*actual)(const frmZahlenreigen&);
    const char* wanted;
};

class DesignLooks : public SortingWindow, public ::testing::WithParamInterface<DesignCase> {};

} // namespace

TEST_P(DesignLooks, AreTheControlsOwn) {
    start("6");
    // One comparison covers the whole look, and a failure prints both lines in full, so the
    // differing part can be read off.
    EXPECT_EQ(GetParam().actual(*form), GetParam().wanted);
}

// The first and the sixth element have the same wanted line, so a property that is not carried
// over to the further elements shows up in the "Copy" cases. Index 6 exists because the test
// starts with six. `SortingWindow` is here only a prefix for the test names.
INSTANTIATE_TEST_SUITE_P(
    SortingWindow, DesignLooks,
    ::testing::Values(
        DesignCase{"lblInfo", [](const frmZahlenreigen& f) { return looksOf(f.lblInfo); },
                   "back 00FFFFFF, fore 80000012, opaque, border, left, 9.75"},
        DesignCase{"lblTausch", [](const frmZahlenreigen& f) { return looksOf(f.lblTausch); },
                   "back 00FFFFFF, fore 80000012, opaque, border, centred, 9.75"},
        DesignCase{"lblIdDark", [](const frmZahlenreigen& f) { return looksOf(f.lblId(0)); },
                   "back 8000000F, fore 80000012, transparent, no border, left, 8"},
        DesignCase{"lblIdWhite", [](const frmZahlenreigen& f) { return looksOf(f.lblId(1)); },
                   "back 8000000F, fore 00FFFFFF, transparent, no border, left, 8"},
        DesignCase{"lblElFirst", [](const frmZahlenreigen& f) { return looksOf(f.lblEl(1)); },
                   "back 00FFFFFF, fore 80000012, opaque, border, right, 9.75"},
        DesignCase{"lblElCopy", [](const frmZahlenreigen& f) { return looksOf(f.lblEl(6)); },
                   "back 00FFFFFF, fore 80000012, opaque, border, right, 9.75"},
        DesignCase{"lblSortiert", [](const frmZahlenreigen& f) { return looksOf(f.lblSortiert); },
                   "back 00C00000, fore 0000FFFF, opaque, no border, left, 9.75"},
        DesignCase{"lblVergleich", [](const frmZahlenreigen& f) { return looksOf(f.lblVergleich); },
                   "back 0080FFFF, fore 000000FF, opaque, no border, right, 9.75"},
        DesignCase{"txtElFirst", [](const frmZahlenreigen& f) { return looksOf(f.txtEl(1)); },
                   "max 9, 9.75"},
        DesignCase{"txtElCopy", [](const frmZahlenreigen& f) { return looksOf(f.txtEl(6)); },
                   "max 9, 9.75"}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return info.param.name; });
