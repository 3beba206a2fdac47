// The protocol window: its lines as a table, copied, saved as CSV or text, printed; and a file
// that cannot be written, which costs the protocol nothing.
#include "protocolwindow/frmprotokoll.h"
#include "ui/events.h"
#include "ui/scripted/scriptedplatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A small protocol with what a field can hold: indentation, a ";" and quotes typed into a cell,
// and letters of two bytes.
const std::vector<Protokollzeile> kLines{
    {"Start, normal rekursiv", "30000 x;y \"z\"", std::nullopt, std::nullopt},
    {"  Aufruf in Tiefe 2, n = 2", "x;y 30000 \"z\"", 1, 0},
    {"Alternative 1", "gr\u00F6\u00DFter Wert 5945", 100, 1},
    {"Summe", "\"z\" 30000 x;y", 4950, 12},
};

// The file starts with a UTF-8 byte order mark and ends its lines with CR LF. A field with ";" or
// a quote is wrapped in quotes and its own quotes are doubled; leading blanks are wrapped too, but
// a comma is not. Counts that are not set leave empty fields, hence the ";;" after the first
// line's values.
const std::string kCsv = "\xEF\xBB\xBF"
                         "Vorgang;Werte;Vergleiche;Vertauschungen\r\n"
                         "Start, normal rekursiv;\"30000 x;y \"\"z\"\"\";;\r\n"
                         "\"  Aufruf in Tiefe 2, n = 2\";\"x;y 30000 \"\"z\"\"\";1;0\r\n"
                         "Alternative 1;gr\u00F6\u00DFter Wert 5945;100;1\r\n"
                         "Summe;\"\"\"z\"\" 30000 x;y\";4950;12\r\n";

const std::string kText =
    "Vorgang                     Werte              Vergleiche  Vertauschungen\n"
    "--------------------------  -----------------  ----------  --------------\n"
    "Start, normal rekursiv      30000 x;y \"z\"\n"
    "  Aufruf in Tiefe 2, n = 2  x;y 30000 \"z\"               1               0\n"
    "Alternative 1               gr\u00F6\u00DFter Wert 5945         100               1\n"
    "Summe                       \"z\" 30000 x;y            4950              12\n";

// Nothing is quoted here, and there is no byte order mark. The first line keeps its two tabs for
// the counts it lacks, so every line has four fields.
const std::string kTabs = "Vorgang\tWerte\tVergleiche\tVertauschungen\n"
                          "Start, normal rekursiv\t30000 x;y \"z\"\t\t\n"
                          "  Aufruf in Tiefe 2, n = 2\tx;y 30000 \"z\"\t1\t0\n"
                          "Alternative 1\tgr\u00F6\u00DFter Wert 5945\t100\t1\n"
                          "Summe\t\"z\" 30000 x;y\t4950\t12\n";

} // namespace

// Shows the protocol beside a neighbour window on a scripted platform, which takes prepared
// answers for the dialogs and records what the window asks, writes and prints. The window starts
// without lines; tests that need some call fill().
class ProtocolWindow : public ::testing::Test {
protected:
    // The neighbour is shown first, because the protocol is expected to be placed beside it.
    ProtocolWindow() {
        ui::deliverLearnerEvent([this] { nachbar.show(); });
        ui::deliverLearnerEvent([this] { record.show(); });
    }
    void fill() {
        for (const Protokollzeile& row : kLines)
            record.Eintragen(row);
    }
    // Goes the learner's way and not straight to a handler, so a disabled button stays without
    // effect, which the first test relies on.
    void click(ui::CommandButton& button) {
        ui::deliverLearnerEvent([&] { button.learnerClick(); });
    }
    // The answer has to be ready before the click, because the dialog is opened and answered
    // within it. art is the index into the kinds offered: 0 for CSV, 1 for text.
    void speichere(const std::string& path, std::size_t art) {
        platform.answerSaveDialog({path, art});
        click(record.cmdSpeichern);
    }

    // Members are built in this order and destroyed in reverse: the platform is there before both
    // windows and outlives them, and nachbar exists before the protocol is made from it.
    ui::ScriptedPlatform platform;
    ui::Form nachbar{"frmNachbar"};
    frmProtokoll record{nachbar};
};

// Checks the window twice, empty and then filled, since the first line entered is what enables the
// three buttons.
TEST_F(ProtocolWindow, IsATableWithItsHeadersAndButtonsThatWaitForTheFirstLine) {
    EXPECT_EQ(record.caption(), "Protokoll");
    EXPECT_EQ(record.placedBeside(), &nachbar);
    std::vector<std::string> kopf;
    for (const ui::TableColumn& spalte : record.grdProtokoll.columns())
        kopf.push_back(spalte.header);
    EXPECT_EQ(kopf, (std::vector<std::string>{"Vorgang", "Werte", "Vergleiche", "Vertauschungen"}));
    EXPECT_EQ(record.grdProtokoll.columns()[2].alignment, ui::Alignment::Right);
    EXPECT_EQ(record.grdProtokoll.accessibleName(), "Protokoll");
    EXPECT_EQ(record.activeControl(), &record.grdProtokoll);
    for (ui::CommandButton* button :
         {&record.cmdKopieren, &record.cmdSpeichern, &record.cmdDrucken})
        EXPECT_FALSE(button->enabled()) << button->name();
    // A click on the disabled button must not even open the dialog.
    click(record.cmdSpeichern);
    EXPECT_TRUE(platform.saveDialogs().empty());

    fill();
    EXPECT_EQ(record.grdProtokoll.rows().size(), 4u);
    // Indentation and quotes reach the table unchanged, and the counts become text; quoting is
    // left to the CSV form.
    EXPECT_EQ(record.grdProtokoll.rows()[1],
              (ui::Table::Row{"  Aufruf in Tiefe 2, n = 2", "x;y 30000 \"z\"", "1", "0"}));
    for (ui::CommandButton* button :
         {&record.cmdKopieren, &record.cmdSpeichern, &record.cmdDrucken})
        EXPECT_TRUE(button->enabled()) << button->name();
    EXPECT_EQ(record.cmdSpeichern.caption(), "&Speichern\u2026");
    EXPECT_EQ(record.cmdDrucken.caption(), "&Drucken\u2026");
}

TEST_F(ProtocolWindow, CopiesItselfTabSeparatedForASpreadsheet) {
    fill();
    click(record.cmdKopieren);
    EXPECT_EQ(platform.clipboardText(), kTabs);
}

// Besides the bytes written, this fixes what the dialog offers. The order of the kinds matters,
// because the answer names its kind by index.
TEST_F(ProtocolWindow, SavesItselfAsCsvByteForByte) {
    fill();
    speichere("/home/lehrer/Stunde.csv", 0);
    ASSERT_EQ(platform.saveDialogs().size(), 1u);
    const auto& dialog = platform.saveDialogs()[0];
    EXPECT_EQ(dialog.title, "Protokoll speichern");
    EXPECT_EQ(dialog.suggestedName, "Protokoll.csv");
    ASSERT_EQ(dialog.types.size(), 2u);
    EXPECT_EQ(dialog.types[0].extension, "csv");
    EXPECT_EQ(dialog.types[0].description, "CSV-Datei, durch Semikolon getrennt");
    EXPECT_EQ(dialog.types[1].extension, "txt");
    EXPECT_EQ(dialog.types[1].description, "Textdatei");
    EXPECT_EQ(platform.files().at("/home/lehrer/Stunde.csv"), kCsv);
    EXPECT_TRUE(platform.messages().empty());
    // A new file asks nothing.
    EXPECT_TRUE(platform.questions().empty());
}

// A quote alone, with no ";" beside it, would still end a field early in a spreadsheet; a
// blank at a field's end, as a value typed with one, would be dropped by it.
TEST_F(ProtocolWindow, QuotesAFieldWhoseOnlyMarkIsAQuoteOrABlankAtItsEnd) {
    // The blank inside "3 4" needs no quotes, while the one at the end of "3 4 " does. The two
    // lines have one mark each, so neither rule can hide behind the other.
    record.Eintragen({"Durchlauf \"a\"", "3 4", 1, 0});
    record.Eintragen({"Durchlauf 2", "3 4 ", 2, 1});
    speichere("/home/lehrer/Stunde.csv", 0);
    EXPECT_EQ(platform.files().at("/home/lehrer/Stunde.csv"),
              "\xEF\xBB\xBF"
              "Vorgang;Werte;Vergleiche;Vertauschungen\r\n"
              "\"Durchlauf \"\"a\"\"\";3 4;1;0\r\n"
              "Durchlauf 2;\"3 4 \";2;1\r\n");
}

// The same lines as for CSV, but with kind 1 and a name that agrees with it.
TEST_F(ProtocolWindow, SavesItselfAsPlainTextByteForByte) {
    fill();
    speichere("/home/lehrer/Stunde.txt", 1);
    EXPECT_EQ(platform.files().at("/home/lehrer/Stunde.txt"), kText);
}

// A name typed into the dialog with the index of the kind chosen there, and what should come of
// it: the name written, and whether its content is CSV or text.
struct Naming {
    const char* name;
    std::size_t type;
    const char* written;
    bool csv;
};

class ProtocolFileNames : public ProtocolWindow, public ::testing::WithParamInterface<Naming> {};

// The name's own extension decides the form; a name without one gets the chosen kind's.
TEST_P(ProtocolFileNames, TheNameDecidesTheFormAndAMissingExtensionIsAdded) {
    fill();
    speichere(std::string("/tmp/") + GetParam().name, GetParam().type);
    // With exactly one file, begin() is the file just saved, and nothing was also written under
    // the name as typed.
    ASSERT_EQ(platform.files().size(), 1u);
    EXPECT_EQ(platform.files().begin()->first, std::string("/tmp/") + GetParam().written);
    EXPECT_EQ(platform.files().begin()->second, GetParam().csv ? kCsv : kText);
}

// The first two names contradict the chosen kind and win, "a.TXT" in capitals as well. The ".2" of
// "Stunde 3.2" is no extension the window knows, so ".txt" is added after it and does not take its
// place.
INSTANTIATE_TEST_SUITE_P(Names, ProtocolFileNames,
                         ::testing::Values(Naming{"a.csv", 1, "a.csv", true},
                                           Naming{"a.TXT", 0, "a.TXT", false},
                                           Naming{"a", 0, "a.csv", true},
                                           Naming{"a", 1, "a.txt", false},
                                           Naming{"Stunde 3.2", 1, "Stunde 3.2.txt", false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// As Naming, with the question expected when the written name is already taken.
struct Replacing {
    const char* typed;
    std::size_t type;
    const char* written;
    const char* question;
    bool csv;
};

class ProtocolFileReplaced : public ProtocolWindow,
                             public ::testing::WithParamInterface<Replacing> {};

// The dialog knew only the name typed; the question names the file written, with the extension
// the window adds to it.
TEST_P(ProtocolFileReplaced, IsAskedAboutByTheNameWrittenAndStaysUnlessReplaced) {
    // The old file lies under the name written, not the one typed. For "x.dat" that is
    // "x.dat.csv", so a check of the typed name alone would find nothing and overwrite it unasked.
    fill();
    const std::string typed = std::string("/schule/") + GetParam().typed;
    const std::string written = std::string("/schule/") + GetParam().written;
    platform.putFile(written, "die alte Datei");
    platform.answerQuestion(false);
    speichere(typed, GetParam().type);

    // After the "no" the old content must still be there, and no error message may appear, since
    // declining is not a failure.
    ASSERT_EQ(platform.questions().size(), 1u);
    EXPECT_EQ(platform.questions()[0].text, GetParam().question);
    EXPECT_EQ(platform.questions()[0].title, "Protokoll speichern");
    EXPECT_EQ(platform.files().size(), 1u);
    EXPECT_EQ(platform.files().at(written), "die alte Datei");
    // Not replaced, the dialog comes again with the name typed (and is cancelled).
    ASSERT_EQ(platform.saveDialogs().size(), 2u);
    // The name comes back as typed, without the added extension and without its folder.
    EXPECT_EQ(platform.saveDialogs()[1].suggestedName, GetParam().typed);
    EXPECT_TRUE(platform.messages().empty());

    // The second round answers "yes". Two questions in all means one for each round, and the
    // single file now holds the protocol.
    platform.answerQuestion(true);
    speichere(typed, GetParam().type);
    EXPECT_EQ(platform.questions().size(), 2u);
    EXPECT_EQ(platform.files().size(), 1u);
    EXPECT_EQ(platform.files().at(written), GetParam().csv ? kCsv : kText);
    EXPECT_TRUE(platform.messages().empty());
}

// "x.dat" and "y." end in nothing the window knows, so the extension is added to the whole name
// and "y." gets two dots. "Stunde.CSV" is kept as typed and decides for CSV against the chosen
// kind 1; it is asked about all the same.
INSTANTIATE_TEST_SUITE_P(
    Names, ProtocolFileReplaced,
    ::testing::Values(
        Replacing{"x.dat", 0, "x.dat.csv",
                  "Die Datei \u201Ex.dat.csv\u201C gibt es schon. Ersetzen?", true},
        Replacing{"y.", 0, "y..csv", "Die Datei \u201Ey..csv\u201C gibt es schon. Ersetzen?", true},
        Replacing{"Stunde 3.2", 1, "Stunde 3.2.txt",
                  "Die Datei \u201EStunde 3.2.txt\u201C gibt es schon. Ersetzen?", false},
        Replacing{"Stunde.CSV", 1, "Stunde.CSV",
                  "Die Datei \u201EStunde.CSV\u201C gibt es schon. Ersetzen?", true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// One dialog was shown, so the click did arrive; cancelling is then silent, with neither file nor
// message.
TEST_F(ProtocolWindow, ACancelledDialogWritesNothing) {
    fill();
    platform.cancelSaveDialog();
    click(record.cmdSpeichern);
    EXPECT_EQ(platform.saveDialogs().size(), 1u);
    EXPECT_TRUE(platform.files().empty());
    EXPECT_TRUE(platform.messages().empty());
}

// A reason why writing fails, and the German sentence for it in the message. name only labels the
// test case.
struct Refusal {
    const char* name;
    ui::WriteResult why;
    const char* reason;
};

class ProtocolFileRefused : public ProtocolWindow, public ::testing::WithParamInterface<Refusal> {};

// Writing over an existing file is refused, so the test can see that neither the old file nor the
// protocol suffers.
TEST_P(ProtocolFileRefused, GetsAGermanMessageAndLosesNothing) {
    fill();
    platform.putFile("/schule/Stunde.csv", "die alte Datei");
    platform.refuseWriting("/schule/Stunde.csv", GetParam().why);
    // The file exists, so the question comes before the write; without a "yes" the refusal would
    // not be reached.
    platform.answerQuestion(true);
    speichere("/schule/Stunde.csv", 0);

    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].title, "Protokoll speichern");
    // Only the middle sentence depends on the reason. The file is named without its folder, and
    // the lines are parted by CR LF.
    EXPECT_EQ(platform.messages()[0].text,
              std::string("Das Protokoll konnte nicht in die Datei \u201EStunde.csv\u201C "
                          "gespeichert werden.\r\n") +
                  GetParam().reason +
                  "\r\n\r\nDas Protokoll bleibt vollst\u00E4ndig erhalten. W\u00E4hle einen "
                  "anderen Ordner oder Namen.");
    // The failed write must leave the old file whole, neither emptied nor cut short.
    EXPECT_EQ(platform.files().at("/schule/Stunde.csv"), "die alte Datei");
    EXPECT_EQ(record.grdProtokoll.rows().size(), 4u);
    EXPECT_TRUE(record.visible());

    // Saved elsewhere, it is all there.
    speichere("/home/lehrer/Stunde.csv", 0);
    EXPECT_EQ(platform.files().at("/home/lehrer/Stunde.csv"), kCsv);
    // Still the one message from the refusal: the second save succeeded without a word.
    EXPECT_EQ(platform.messages().size(), 1u);
}

// One case for each reason, so that a sentence mixed up with another is noticed. The case names
// come from name and may hold only letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Reasons, ProtocolFileRefused,
    ::testing::Values(
        Refusal{"NotAllowed", ui::WriteResult::NotAllowed,
                "In diesen Ordner oder in diese Datei darf nicht geschrieben werden."},
        Refusal{"NoSuchFolder", ui::WriteResult::NoSuchFolder, "Den Ordner gibt es nicht."},
        Refusal{"NameTooLong", ui::WriteResult::NameTooLong, "Der Name der Datei ist zu lang."},
        Refusal{"Failed", ui::WriteResult::Failed,
                "Der Datentr\u00E4ger ist voll oder nicht erreichbar."}),
    [](const auto& info) { return std::string(info.param.name); });

// The printed table has to carry the same columns and rows as the one in the window, while its
// title also names the program.
TEST_F(ProtocolWindow, PrintsTheTableThroughThePrintDialog) {
    fill();
    platform.answerPrintDialog(ui::PrintResult::Printed);
    click(record.cmdDrucken);
    ASSERT_EQ(platform.printed().size(), 1u);
    const ui::PrintedTable& blatt = platform.printed()[0];
    EXPECT_EQ(blatt.title, "Zahlenreigen \u2013 Protokoll");
    EXPECT_EQ(blatt.columns, record.grdProtokoll.columns());
    EXPECT_EQ(blatt.rows, record.grdProtokoll.rows());
    EXPECT_TRUE(platform.messages().empty());

    // Cancelled: nothing printed, nothing said.
    click(record.cmdDrucken);
    // The prepared answer served for the first click alone; with none left the dialog counts as
    // cancelled. Two dialogs and still one print show that it was opened again.
    EXPECT_EQ(platform.printDialogs().size(), 2u);
    EXPECT_EQ(platform.printed().size(), 1u);
    EXPECT_TRUE(platform.messages().empty());
}

// A failed print differs from a cancelled one in that it has to be told; the lines stay either
// way.
TEST_F(ProtocolWindow, APrintThatFailsGetsAMessageAndLosesNothing) {
    fill();
    platform.answerPrintDialog(ui::PrintResult::Failed);
    click(record.cmdDrucken);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].title, "Protokoll drucken");
    EXPECT_EQ(platform.messages()[0].text,
              "Das Protokoll konnte nicht gedruckt werden. Pr\u00FCfe den Drucker oder den "
              "Namen der PDF-Datei.\r\n\r\nDas Protokoll bleibt vollst\u00E4ndig erhalten.");
    EXPECT_EQ(record.grdProtokoll.rows().size(), 4u);
}

// Closing only hides the window and does not end the program. A line entered while it is hidden is
// kept as well, so four lines and one more make five when it is shown again.
TEST_F(ProtocolWindow, ClosingPutsItAwayWithItsLines) {
    fill();
    ui::deliverLearnerEvent([this] { record.learnerClose(); });
    EXPECT_FALSE(record.visible());
    EXPECT_FALSE(platform.ended());
    record.Eintragen({"Summe", "", 1, 1});
    ui::deliverLearnerEvent([this] { record.show(); });
    EXPECT_EQ(record.grdProtokoll.rows().size(), 5u);
}

namespace {

// What the learner does in a case, or how saving ends; the test's switch turns it into clicks and
// prepared answers.
enum class Action { Kopieren, Saved, Refused, Cancelled };

// The announcements expected in order, as "component: text". An empty list means that nothing may
// be announced.
struct HeardCase {
    const char* name;
    Action action;
    std::vector<std::string> heard;
};

class ProtocolHeard : public ProtocolWindow, public ::testing::WithParamInterface<HeardCase> {};

// Nothing on the screen says that copying or saving worked: the window's own table says it.
TEST_P(ProtocolHeard, SaysWhatCameOfCopyingAndSaving) {
    fill();
    std::vector<std::string> heard;
    // Listens to the writes of all components but keeps only announcements, so one made by the
    // wrong component would show up under its name.
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property == ui::Property::Announcement)
            heard.push_back(component.displayName() + ": " + component.announcement());
    });
    switch (GetParam().action) {
    case Action::Kopieren:
        click(record.cmdKopieren);
        break;
    case Action::Saved:
        speichere("/home/lehrer/stunde1", 0);
        break;
    case Action::Refused:
        // No file lies under this name, so no question comes first and the refusal follows
        // directly.
        platform.refuseWriting("/schule/Stunde.csv", ui::WriteResult::NotAllowed);
        speichere("/schule/Stunde.csv", 0);
        EXPECT_EQ(platform.messages().size(), 1u);
        break;
    case Action::Cancelled:
        platform.cancelSaveDialog();
        click(record.cmdSpeichern);
        break;
    }
    // The listener refers to the local list, while the platform lives on until the fixture is
    // destroyed; it has to go before the list does.
    platform.onWrite(nullptr);
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ProtocolHeard,
    ::testing::Values(HeardCase{"Kopieren", Action::Kopieren, {"grdProtokoll: Protokoll kopiert"}},
                      // The name without its folder, with the extension that was added.
                      HeardCase{"Saved", Action::Saved, {"grdProtokoll: gespeichert: stunde1.csv"}},
                      // A failure keeps its message and is not called saved.
                      HeardCase{"Refused", Action::Refused, {}},
                      HeardCase{"Cancelled", Action::Cancelled, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened by a window: beside it, as large as it is made or as the screen has room for at the
// size shown, the buttons under the table; once open, it comes to the front.
class ProtocolOpening : public ::testing::Test {
protected:
    // Only the neighbour is shown here. The protocol stays closed so that a test can set up the
    // screen first and then open it through oeffnen.
    ProtocolOpening() {
        ui::deliverLearnerEvent([this] { sortierfenster.show(); });
    }
    // von is the window that asks for the protocol. It need not be the one the protocol was made
    // with.
    void oeffnen(const ui::Form& von) {
        ui::deliverLearnerEvent([&] { record.Oeffnen(von); });
    }

    ui::ScriptedPlatform platform;
    ui::Form sortierfenster{"frmSortierfenster"};
    ui::Form grafikfenster{"frmGrafikfenster"};
    frmProtokoll record{sortierfenster};
};

// A screen and zoom, and the sizes expected on it. In all the cases the table is 120 twips
// narrower and 660 lower than the client area, and the buttons start 150 below the table's height.
struct Fit {
    const char* name;
    int screenWidth, screenHeight, percent;
    // The client area, the table and the row of the buttons, in twips.
    float width, height, tableWidth, tableHeight, buttonTop;
};

class ProtocolFit : public ProtocolOpening, public ::testing::WithParamInterface<Fit> {};

TEST_P(ProtocolFit, NeverComesLargerThanTheScreen) {
    const Fit& f = GetParam();
    // The screen has to be set before the window opens, because its size is worked out on opening.
    platform.setScreenSize(f.screenWidth, f.screenHeight);
    platform.setViewPercent(f.percent);
    // Alone on the screen: no window beside it takes room from it.
    ui::deliverLearnerEvent([this] { sortierfenster.hide(); });
    oeffnen(sortierfenster);
    ASSERT_TRUE(record.visible());
    EXPECT_EQ(record.clientWidth(), f.width);
    EXPECT_EQ(record.clientHeight(), f.height);
    EXPECT_EQ(record.grdProtokoll.width(), f.tableWidth);
    EXPECT_EQ(record.grdProtokoll.height(), f.tableHeight);
    for (const ui::CommandButton* button :
         {&record.cmdKopieren, &record.cmdSpeichern, &record.cmdDrucken})
        EXPECT_EQ(button->top(), f.buttonTop) << button->name();
    // Asks the platform as well, so the sizes are checked against its own measure and not only
    // against the numbers in the table.
    EXPECT_TRUE(
        platform.fitsOnScreen({record.clientWidth(), record.clientHeight(), false}, f.percent));
}

// A pixel at 100 % is 15 twips, and the border adds 6 pixels. Wide200: 9555 twips are 637 pixels,
// doubled 1274, with the border exactly 1280. Wide300: 3960 twips are 264 pixels, tripled 792,
// with the border 798; one more would make 801 and pass the 800 of the screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, ProtocolFit,
    ::testing::Values(
        // 866 x 366 pixels fit: the window as it is made.
        Fit{"Small100", 1024, 768, 100, 12900, 5400, 12780, 4740, 4890},
        // 1081 pixels wide at 125 %: one pixel less than the screen's 1024, border included.
        Fit{"Small125", 1024, 768, 125, 12210, 5400, 12090, 4740, 4890},
        Fit{"Wide125", 1280, 800, 125, 12900, 5400, 12780, 4740, 4890},
        Fit{"Wide200", 1280, 800, 200, 9555, 5400, 9435, 4740, 4890},
        // Too low as well: the table gives up lines, the buttons stay under it.
        Fit{"Wide300", 1280, 800, 300, 6360, 3960, 6240, 3300, 3450}),
    [](const auto& info) { return std::string(info.param.name); });

// The width cut down for 125 % must not become the window's own size. Closed and opened again at
// 100 %, it has to start from the 12900 it is made with and not from 12210.
TEST_F(ProtocolOpening, ComesBackAtItsOwnSizeWhereTheScreenHasRoomAgain) {
    platform.setScreenSize(1024, 768);
    platform.setViewPercent(125);
    oeffnen(sortierfenster);
    ASSERT_EQ(record.clientWidth(), 12210);
    ui::deliverLearnerEvent([this] { record.learnerClose(); });
    platform.setViewPercent(100);
    oeffnen(sortierfenster);
    EXPECT_EQ(record.clientWidth(), 12900);
    EXPECT_EQ(record.grdProtokoll.width(), 12780);
}

// Opens the protocol three times: closed, from a window other than the one it was made with;
// already open; and closed again. Only an opening from the closed state may choose a new place.
TEST_F(ProtocolOpening, StandsBesideTheWindowItIsOpenedFromAndComesToTheFrontWhenOpen) {
    std::vector<std::string> writes;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        // Only the protocol's own writes count, as the other windows are shown and raised too. The
        // value is not looked at: any write of Visible is noted as "shown".
        if (&component == &record &&
            (property == ui::Property::ZOrder || property == ui::Property::Visible))
            writes.push_back(property == ui::Property::ZOrder ? "front" : "shown");
    });
    ui::deliverLearnerEvent([this] { grafikfenster.show(); });
    oeffnen(grafikfenster);
    EXPECT_EQ(record.placedBeside(), &grafikfenster);
    EXPECT_EQ(writes, (std::vector<std::string>{"shown"}));

    // Open already, from the other window: it stays where it is and comes to the front.
    oeffnen(sortierfenster);
    // Asking from the other window must not move it, and the list must grow by "front" alone,
    // without a second "shown".
    EXPECT_EQ(record.placedBeside(), &grafikfenster);
    EXPECT_EQ(writes, (std::vector<std::string>{"shown", "front"}));

    // Closed, it opens beside the window that asks for it.
    ui::deliverLearnerEvent([this] { record.learnerClose(); });
    writes.clear();
    oeffnen(sortierfenster);
    EXPECT_EQ(record.placedBeside(), &sortierfenster);
    EXPECT_TRUE(record.visible());
    // The listener holds a reference to writes, which ends with this test body, before the windows
    // and the platform do.
    platform.onWrite(nullptr);
}

} // namespace
