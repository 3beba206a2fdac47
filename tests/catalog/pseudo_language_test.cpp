// The windows in the pseudo-language, in which every text of the catalog reads ⟦so⟧: a learner's
// lesson through both windows and the protocol, with every text they show or say on the way
// read for words outside the marks, which did not come through the catalog. The Alt letters
// survive the translation, one to a key in each window and each menu.
#include "catalog/catalog.h"
#include "graphwindow/frmgrafisch.h"
#include "sortwindow/sorting_window.h"
#include "ui/contextmenu.h"
#include "ui/form.h"
#include "ui/menuentry.h"
#include "ui/table.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Each of the two marks takes three bytes in UTF-8. unmarkedPieces compares and skips exactly
// three, so a mark of another length would need a change there too.
constexpr const char* kOpen = "\u27E6";
constexpr const char* kClose = "\u27E7";

// The code point at `i` of UTF-8 `text`, and how many bytes it takes.
std::pair<char32_t, std::size_t> codePoint(const std::string& text, std::size_t i) {
    // Plain char may be signed, and then bytes from 0x80 on would be negative and pass as ASCII in
    // the comparisons below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A character cut off by the end of the text is handed back as a single byte, so nothing is
    // read past the end and the caller still moves on.
    if (i + length > text.size())
        return {lead, 1};
    // The shift leaves just the payload bits of the lead byte. For "ö", bytes C3 B6, the length is
    // 2: C3 & 1F is 3, and (3 << 6) | 36 gives F6.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        point = (point << 6) | (byte(i + k) & 0x3F);
    return {point, length};
}

bool isLetter(char32_t c) {
    // The second range takes in the umlauts and ß. Dashes, brackets and other signs lie outside
    // it, so a lone "–" between two marks does not count as a text.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F);
}

// The pieces of `text` outside every mark ⟦...⟧ that hold a letter, each line alone, trimmed,
// with every run of digits as "#".
std::vector<std::string> unmarkedPieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    bool letter = false;
    // Closes the piece read so far. It is kept, without the spaces around it, only if it held a
    // letter, so bare numbers and punctuation vanish. Both the text and the letter flag must be
    // reset, or the next piece would inherit them.
    const auto finish = [&] {
        const std::size_t first = piece.find_first_not_of(' ');
        if (letter && first != std::string::npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
        piece.clear();
        letter = false;
    };
    // A counter and not a flag, because a marked text can be filled into another one. In "⟦⟦A⟧ – 7
    // Vergleiche⟧" the first closing mark goes from 2 to 1, and the words after it are still
    // inside.
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, kOpen) == 0 || text.compare(i, 3, kClose) == 0) {
            // Ends the piece before a mark, so words on either side of a marked text are never
            // joined into one. Inside a mark the piece is empty and this adds nothing.
            finish();
            depth += text.compare(i, 3, kOpen) == 0 ? 1 : -1;
            i += 3;
            continue;
        }
        const auto [point, length] = codePoint(text, i);
        if (depth == 0) {
            if (point == '\r' || point == '\n' || point == '\t') {
                finish();
            } else if (point >= '0' && point <= '9') {
                // Only the first digit of a run writes "#". Thus "84068 mit 24101" becomes "# mit
                // #", and texts that differ only in their numbers are reported once.
                if (piece.empty() || piece.back() != '#')
                    piece += '#';
            } else {
                letter = letter || isLetter(point);
                piece.append(text, i, length);
            }
        }
        i += length;
    }
    // The last piece has no mark or line break after it to close it.
    finish();
    return pieces;
}

// The Alt letter a caption marks, in lower case; none without one.
std::optional<std::string> altLetter(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        // "&&" stands for a written ampersand. Both characters are skipped, or the second would be
        // taken for the start of a mark.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // The marked letter may take several bytes, as "Ä" does, so the whole character is cut
        // out. Only ASCII letters are turned to lower case; others are returned as written.
        const auto [point, length] = codePoint(caption, i + 1);
        std::string letter = caption.substr(i + 1, length);
        if (point < 0x80)
            letter[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
        return letter;
    }
    return std::nullopt;
}

// Counts the marks where altLetter stops at the first: "&Auf && &Ab" has 2. An "&" at the very end
// has no letter after it and does not count.
int altMarks(const std::string& caption) {
    int marks = 0;
    for (std::size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&')
            caption[i + 1] == '&' ? ++i : ++marks;
    return marks;
}

} // namespace

// Gathers texts in two ways into one map: a hook on the platform catches them as they are written,
// and keepEveryWindow reads what stands in the windows at chosen moments. Neither is enough alone,
// since a text may be replaced within a sort or may have been set before its window was loaded.
// unmarked() then evaluates the map once the lesson is over.
class PseudoLanguage : public SortingWindow {
protected:
    void SetUp() override {
        catalog::chooseLanguage(ZR_PSEUDO_LANGUAGE, ZR_PSEUDO_FOLDER);
        // A language without a catalog falls back to German without an error, so this stops the
        // test with the folder's name instead of letting it report each German text.
        ASSERT_EQ(catalog::language(), ZR_PSEUDO_LANGUAGE)
            << "no pseudo-language catalog under " ZR_PSEUDO_FOLDER;
        // The texts that come and go during a sort are caught as they are written.
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            keepWritten(component, property);
        });
    }
    // The choice of language holds for the whole process, so it is put back for the tests that run
    // afterwards.
    void TearDown() override { catalog::chooseLanguage(catalog::kSourceLanguage, ""); }

    // The text is the key and the places gather in a set, so a text written a thousand times in
    // one place takes one entry.
    void keep(const std::string& where, const std::string& text) { seen[text].insert(where); }

    void keepWritten(const ui::Component& component, ui::Property property) {
        const std::string where = component.displayName() + "." + name(property);
        switch (property) {
        case ui::Property::Caption:
            // A component may have no shown caption; the pointer is then null and there is nothing
            // to keep.
            if (const std::string* caption = component.shownCaption())
                keep(where, *caption);
            break;
        case ui::Property::AccessibleName:
            keep(where, component.accessibleName());
            break;
        case ui::Property::AccessibleDescription:
            keep(where, component.accessibleDescription());
            break;
        case ui::Property::Announcement:
            keep(where, component.announcement());
            break;
        case ui::Property::Columns:
        case ui::Property::Rows:
            // The cast relies on only tables writing Columns and Rows. The whole table is read at
            // each such write, because a later one may replace its cells.
            keepTable(static_cast<const ui::Table&>(component));
            break;
        default:
            break;
        }
    }

    static const char* name(ui::Property property) {
        switch (property) {
        case ui::Property::Caption:
            return "Caption";
        case ui::Property::AccessibleName:
            return "AccessibleName";
        case ui::Property::AccessibleDescription:
            return "AccessibleDescription";
        case ui::Property::Announcement:
            return "Announcement";
        default:
            return "Table";
        }
    }

    void keepTable(const ui::Table& table) {
        for (const ui::TableColumn& column : table.columns())
            keep(table.displayName() + ".Header", column.header);
        for (const ui::Table::Row& row : table.rows())
            for (const std::string& cell : row)
                keep(table.displayName() + ".Cell", cell);
    }

    void keepComponent(const ui::Component& component) {
        for (ui::Property property :
             {ui::Property::Caption, ui::Property::AccessibleName,
              ui::Property::AccessibleDescription, ui::Property::Announcement})
            keepWritten(component, property);
        // The properties above leave out headers and cells, so a table needs this second look.
        if (component.kind() == ui::Kind::Table)
            keepTable(static_cast<const ui::Table&>(component));
    }

    void keepMenu(const ui::MenuEntry& entry) {
        keepComponent(entry);
        // Goes down through the submenus to any depth; an entry without entries of its own ends
        // the descent.
        for (const ui::MenuEntry* sub : entry.entries())
            keepMenu(*sub);
    }

    void keepContainer(const ui::Container& container) {
        for (const ui::Control* control : container.children()) {
            keepComponent(*control);
            // The cast gives null for a control that holds no others. The inner container itself
            // has just been kept, so the call below adds only its children.
            if (const auto* inner = dynamic_cast<const ui::Container*>(control))
                keepContainer(*inner);
        }
    }

    // Everything every window shows now, the texts set before it was loaded too.
    void keepEveryWindow() {
        // Menu bar and context menus are walked separately from the children, each with the
        // entries below it.
        for (const ui::Form* window : ui::Form::all()) {
            keepComponent(*window);
            for (const ui::MenuEntry* entry : window->menuBar())
                keepMenu(*entry);
            for (const ui::ContextMenu* menu : window->contextMenus())
                keepMenu(*menu);
            keepContainer(*window);
        }
    }

    // Reads the platform's own record of prompts, messages, questions, dialogs, prints and files.
    // It therefore belongs at the end of a lesson, when the record holds what was asked on the
    // way.
    void keepWhatThePlatformWasAsked() {
        for (const auto& prompt : platform.prompts()) {
            keep("inputBox.prompt", prompt.prompt);
            keep("inputBox.title", prompt.title);
        }
        for (const auto& message : platform.messages()) {
            keep("message.text", message.text);
            keep("message.title", message.title);
        }
        for (const auto& question : platform.questions()) {
            keep("question.text", question.text);
            keep("question.title", question.title);
        }
        for (const auto& dialog : platform.saveDialogs()) {
            keep("saveDialog.title", dialog.title);
            keep("saveDialog.suggestedName", dialog.suggestedName);
            for (const ui::FileType& type : dialog.types)
                keep("saveDialog.type", type.description);
        }
        for (const ui::PrintedTable& table : platform.printDialogs()) {
            keep("print.title", table.title);
            for (const ui::TableColumn& column : table.columns)
                keep("print.header", column.header);
            for (const auto& row : table.rows)
                for (const std::string& cell : row)
                    keep("print.cell", cell);
        }
        for (const ui::PrintedSheet& sheet : platform.sheetDialogs()) {
            keep("sheet.title", sheet.title);
            for (const ui::PrintedPage& page : sheet.pages)
                for (const ui::PrintedPart& part : page.parts) {
                    keep("sheet.text", part.text);
                    for (const ui::TableColumn& column : part.table.columns)
                        keep("sheet.header", column.header);
                    for (const auto& row : part.table.rows)
                        for (const std::string& cell : row)
                            keep("sheet.cell", cell);
                }
        }
        // A file holds the protocol's cells, separated by ";", some in quotes.
        for (auto [path, bytes] : platform.files()) {
            // Works on a copy of the file's text. A tab ends a piece in unmarkedPieces, so each
            // cell is judged by itself; without this, unmarked cells next to each other would be
            // reported as one long piece.
            std::replace_if(
                bytes.begin(), bytes.end(), [](char c) { return c == ';' || c == '"'; }, '\t');
            keep("file " + path, bytes);
        }
        keep("clipboard", platform.clipboardText());
    }

    // Every piece in German, with where it was seen.
    std::map<std::string, std::set<std::string>> unmarked() const {
        // Turns the map around, from texts with their places to pieces with theirs. "Zelle 3" and
        // "Zelle 4" outside the marks both end up under "Zelle #", with the places of both.
        std::map<std::string, std::set<std::string>> found;
        for (const auto& [text, places] : seen)
            for (const std::string& piece : unmarkedPieces(text))
                found[piece].insert(places.begin(), places.end());
        return found;
    }

    void sortInEachMode() {
        // The first sort is paused once and goes on.
        platform.when([this] { return platform.yields() > 40; },
                      [this] { form->cmdPause.learnerClick(); });
        // The same button pauses and resumes, so this second click lets the sort go on. Both hooks
        // must be in place before the sort is started below, because they act while it runs.
        platform.atYield(kLater, [this] { form->cmdPause.learnerClick(); });
        for (Mode mode : {Mode::Normal, Mode::Rekursiv, Mode::Optimiert}) {
            // The descending row is set up anew for each mode, since the sort before has left the
            // cells in order and the next would have nothing to exchange.
            click(form->menDatenBeispieleAbsteigend);
            click(form->cmdOk);
            choose(mode);
            click(form->cmdSort);
            keepEveryWindow();
        }
    }

    void runTheGraphWindow() {
        click(form->cmdGrafisch);
        // A failing ASSERT leaves only this helper, not the test that called it; it keeps the
        // lines below from following a null pointer.
        ASSERT_NE(form->Grafikfenster, nullptr);
        frmGrafisch& graph = *form->Grafikfenster;
        keepEveryWindow();
        click(graph.menBalkenErsteZweiVertauscht);
        click(graph.cmdAlt1);
        click(graph.menBalkenNochEinmal);
        click(graph.cmdSort);
        keepEveryWindow();
        click(graph.cmdOk);
    }

    void useTheProtocol() {
        click(form->menDatenProtokoll);
        frmProtokoll& protocol = form->Protokollfenster;
        click(protocol.cmdKopieren);
        // The answer has to be laid ready before the click, which opens the dialog and needs it at
        // once. The same holds for the question and the print dialogs below.
        platform.answerSaveDialog({"/schule/Stunde.csv", 0});
        click(protocol.cmdSpeichern);
        // Again, over the file now there.
        platform.answerSaveDialog({"/schule/Stunde.csv", 0});
        platform.answerQuestion(true);
        click(protocol.cmdSpeichern);
        for (ui::WriteResult why : {ui::WriteResult::NotAllowed, ui::WriteResult::NoSuchFolder,
                                    ui::WriteResult::NameTooLong, ui::WriteResult::Failed}) {
            // The number of the reason makes each path its own. The refusal is set for the name
            // with ".txt" while the answer gives it without, so it takes effect only once the
            // ending has been added.
            const std::string path = "/schule/Stunde" + std::to_string(static_cast<int>(why));
            platform.refuseWriting(path + ".txt", why);
            platform.answerSaveDialog({path, 1});
            click(protocol.cmdSpeichern);
        }
        platform.answerPrintDialog(ui::PrintResult::Printed);
        click(protocol.cmdDrucken);
        platform.answerPrintDialog(ui::PrintResult::Failed);
        click(protocol.cmdDrucken);
        keepEveryWindow();
    }

    // A worksheet in each mode, the last one failing; the cells show a sorted row in between.
    void printWorksheets() {
        // Like the sorts, each worksheet starts from the descending row; its print answer is laid
        // ready before the click that asks for it.
        for (Mode mode : {Mode::Normal, Mode::Rekursiv, Mode::Optimiert}) {
            click(form->menDatenBeispieleAbsteigend);
            click(form->cmdOk);
            choose(mode);
            platform.answerPrintDialog(mode == Mode::Optimiert ? ui::PrintResult::Failed
                                                               : ui::PrintResult::Printed);
            click(form->menDatenArbeitsblatt);
        }
        keepEveryWindow();
    }

    // Far beyond the yields of any pass: while paused, the blocking yield runs on to it.
    static constexpr long kLater = 1'000'000;
    std::map<std::string, std::set<std::string>> seen;
};

TEST_F(PseudoLanguage, EveryTextTheWindowsShowOrSayComesThroughTheCatalog) {
    start("6");
    keepEveryWindow();
    sortInEachMode();
    // Random values, of which some stand in order already.
    pressNeueDaten("7");
    click(form->cmdOk);
    click(form->cmdSort);
    runTheGraphWindow();
    useTheProtocol();
    printWorksheets();
    keepWhatThePlatformWasAsked();

    // The lesson went where the check is to look.
    EXPECT_EQ(platform.prompts().size(), 2u);
    // These counts guard against a lesson that skips a part and then finds nothing to complain
    // about. The six messages match four refused saves, one failed print of the protocol and one
    // failed worksheet. The one question comes from saving over the file, and the refused saves
    // leave no second file.
    EXPECT_EQ(platform.messages().size(), 6u);
    EXPECT_EQ(platform.sheetDialogs().size(), 3u);
    EXPECT_EQ(platform.questions().size(), 1u);
    EXPECT_EQ(platform.files().size(), 1u);
    EXPECT_GE(form->Protokollfenster.Zeilenzahl(), 20u);

    // Gathers the pieces into one report instead of failing at the first, so a single run shows
    // each text with its places.
    std::string report;
    for (const auto& [piece, places] : unmarked()) {
        report += "\n  \"" + piece + "\" in";
        for (const std::string& place : places)
            report += " " + place;
    }
    EXPECT_TRUE(report.empty()) << "Texts in German outside the catalog:" << report;
}

TEST_F(PseudoLanguage, EachTextOfTheCatalogIsMarkedAndKeepsItsAltLetterAndItsPlaces) {
    EXPECT_EQ(catalog::tr("&Sortieren"), "\u27E6&Sortieren\u27E7");
    EXPECT_EQ(catalog::tr("Wert %1$s", {"3"}), "\u27E6Wert 3\u27E7");
    EXPECT_EQ(catalog::trn("%1$s Vergleich", "%1$s Vergleiche", 1, {"1"}),
              "\u27E61 Vergleich\u27E7");
    EXPECT_EQ(catalog::trn("%1$s Vergleich", "%1$s Vergleiche", 7, {"7"}),
              "\u27E67 Vergleiche\u27E7");
    // From here on the reader itself is tested: if unmarkedPieces found nothing in any text, the
    // test of the windows would pass without having checked them.
    EXPECT_EQ(unmarkedPieces("\u27E6Zelle 3\u27E7"), std::vector<std::string>{});
    EXPECT_EQ(unmarkedPieces(
                  "\u27E6\u27E6A\u27E7 \u2013 7 Vergleiche\u27E7 und 84068 mit 24101\r\nTausch"),
              (std::vector<std::string>{"und # mit #", "Tausch"}));
}

TEST_F(PseudoLanguage, EveryAltLetterIsOneToAKeyInEachWindowAndEachMenu) {
    start("6");
    // Opens the other two windows before the check. The loop below takes whatever Form::all lists,
    // and the count at its end shows that none is missing.
    click(form->cmdGrafisch);
    click(form->Grafikfenster->cmdOk);
    click(form->menDatenProtokoll);

    std::string clashes;
    const auto check = [&](const std::string& scope, const std::vector<const ui::Component*>& all) {
        // Made anew for each call, so a letter has to be unique only within its scope; a submenu
        // may use one that its window uses too.
        std::map<std::string, std::string> taken;
        for (const ui::Component* component : all) {
            const std::string* caption = component->shownCaption();
            // Where a caption does not mark an Alt letter, an "&" in it is plain text and must not
            // take a key.
            if (!caption || !component->captionMarksAltLetter())
                continue;
            if (altMarks(*caption) > 1)
                clashes += "\n  " + scope + ": " + *caption + " marks more than one letter";
            const std::optional<std::string> letter = altLetter(*caption);
            if (!letter)
                continue;
            // emplace leaves an existing entry alone, so on a clash `place` still holds the
            // caption that took the letter first, and the report can name both.
            if (const auto [place, fresh] = taken.emplace(*letter, *caption); !fresh)
                clashes += "\n  " + scope + ": " + *caption + " and " + place->second;
        }
    };
    // A std::function, because a lambda held by auto could not call itself by name. The entries
    // directly under one menu form a scope, and each submenu gets its own.
    std::function<void(const ui::MenuEntry&)> checkMenu = [&](const ui::MenuEntry& menu) {
        std::vector<const ui::Component*> entries(menu.entries().begin(), menu.entries().end());
        if (!entries.empty())
            check(menu.displayName(), entries);
        for (const ui::MenuEntry* entry : menu.entries())
            checkMenu(*entry);
    };
    // Lays the controls of nested containers into one flat list, because a letter in a frame
    // competes with those in the rest of the window.
    std::function<void(const ui::Container&, std::vector<const ui::Component*>&)> collect =
        [&](const ui::Container& container, std::vector<const ui::Component*>& all) {
            for (const ui::Control* control : container.children()) {
                all.push_back(control);
                if (const auto* inner = dynamic_cast<const ui::Container*>(control))
                    collect(*inner, all);
            }
        };

    int windows = 0;
    for (const ui::Form* window : ui::Form::all()) {
        ++windows;
        // The heads of the menu bar share the list with the controls, so a letter used by both
        // counts as a clash.
        std::vector<const ui::Component*> all(window->menuBar().begin(), window->menuBar().end());
        collect(*window, all);
        // The window's keys are the catalog's: each caption that has one is marked.
        for (const ui::Component* component : all) {
            const std::string* caption = component->shownCaption();
            if (caption && altLetter(*caption)) {
                // rfind with position 0 looks only at the start of the caption, so 0 means it
                // begins with the opening mark.
                EXPECT_EQ(caption->rfind(kOpen, 0), 0u) << window->name() << ": " << *caption;
            }
        }
        check(window->name(), all);
        for (const ui::MenuEntry* entry : window->menuBar())
            checkMenu(*entry);
        for (const ui::ContextMenu* menu : window->contextMenus())
            checkMenu(*menu);
    }
    EXPECT_EQ(windows, 3);
    EXPECT_TRUE(clashes.empty()) << "Alt letters taken twice:" << clashes;
}

TEST_F(PseudoLanguage, TheManualInTheChosenLanguageIsOpenedWhereThereIsOneElseTheGermanOne) {
    // The process number keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zr_pseudo_manual_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    platform.setProgramFolder(folder.string());
    start("6");
    // The folder holds no manual yet, and the German name is still expected, so it serves as the
    // fallback whether or not the file exists.
    EXPECT_EQ(platform.helpFile(), folder.string() + "/Zahlenreigen.hlp");

    // The stream is a temporary that closes at the end of this statement, so the file is written
    // before the window starts again.
    std::ofstream(folder / ("Zahlenreigen." ZR_PSEUDO_LANGUAGE ".hlp"))
        << "# \u27E6\u27E7 {#100}\n";
    // The first window is let go and a second one started before the translated manual is
    // expected, so the choice is tested on a fresh start.
    form.reset();
    start("6");
    EXPECT_EQ(platform.helpFile(), folder.string() + "/Zahlenreigen." ZR_PSEUDO_LANGUAGE ".hlp");
    click(form->menHilfeBubblesort);
    // back() on an empty list would be undefined, so the test stops here if the menu asked for no
    // help.
    ASSERT_FALSE(platform.helpCalls().empty());
    EXPECT_EQ(platform.helpCalls().back().file,
              folder.string() + "/Zahlenreigen." ZR_PSEUDO_LANGUAGE ".hlp");
    std::filesystem::remove_all(folder);
}
