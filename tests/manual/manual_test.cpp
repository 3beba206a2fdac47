// The manual read against the program: every text it quotes and every key it names belongs to
// the windows as they are, so the manual cannot promise a control the program does not have.
#include "graphwindow/frmgrafisch.h"
#include "manual_text.h"
#include "programtexts.h"
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/contextmenu.h"
#include "ui/events.h"
#include "ui/label.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"
#include "ui/qt/platform/qtplatform.h"
#include "ui/qt/qttext.h"
#include "ui/scripted/scriptedplatform.h"
#include "ui/table.h"
#include "ui/text.h"
#include "ui/textbox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using manual::kClosingQuote;
using manual::kEllipsis;
using manual::kOpeningQuote;
using manual::Quote;
using manual::quotes;
using manual::Topic;
using manual::topics;
using manual::where;

// Quoted words of the manual that are no text of the program, and why.
struct NoText {
    const char* text;
    const char* why;
};
const NoText kNoTexts[] = {
    {"Zank", "an example of a text that is no number"},
};

// Keys the manual names that no caption shows, and what takes them.
struct KeyWithoutCaption {
    const char* name;
    const char* takenBy;
};
const KeyWithoutCaption kKeysWithoutCaption[] = {
    {"Esc", "the help viewer, which it closes, and the count prompt, which it cancels"},
    {"Escape", "the count prompt, which it cancels"},
    {"Shift+F10", "the graph window's bars, whose context menu it opens"},
    {"F1", "every window, which opens the manual at its part"},
    {"Shift+H", "the help viewer's text, where it goes to the heading before"},
};

// Line breaks and the blanks around them as one blank.
std::string onOneLine(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            while (i + 1 < text.size() &&
                   (text[i + 1] == '\r' || text[i + 1] == '\n' || text[i + 1] == ' '))
                ++i;
            if (!line.empty())
                line += ' ';
        } else {
            line += text[i];
        }
    }
    return line;
}

// A caption a learner can reach by its underlined letter.
struct Captioned {
    std::string text;   // without the ampersand
    char letter;        // the underlined letter, lower case; 0 for none
    std::string window; // the window's name
};

const std::string kSortingWindow = "frmZahlenreigen";
const std::string kGraphWindow = "frmGrafisch";
const std::string kHelpWindow = "Hilfe";
const std::string kProtocolWindow = "frmProtokoll";

// The window a paragraph speaks of, by its first words; any other speaks of the sorting window.
struct Paragraph {
    const char* start;
    const std::string& window;
};
const Paragraph kParagraphs[] = {
    {"Im Grafikfenster", kGraphWindow},
    {"In diesem Hilfefenster", kHelpWindow},
    {"Im Fenster \u201EProtokoll\u201C", kProtocolWindow},
};

// Everything the windows show: the captions of their controls, and every line of text.
struct Program {
    std::vector<Captioned> controls;
    std::vector<std::string> texts;
    // The keys that choose a menu entry with its menu closed, such as "F8".
    std::vector<std::string> keys;

    void take(const std::string& caption, const std::string& window) {
        Captioned element{"", 0, window};
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (caption[i] == '&' && i + 1 < caption.size()) {
                ++i;
                if (caption[i] != '&' && element.letter == 0)
                    element.letter =
                        static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i])));
            }
            element.text += caption[i];
        }
        // A label that names a box ends with a colon the manual leaves out.
        if (!element.text.empty() && element.text.back() == ':')
            element.text.pop_back();
        if (!element.text.empty())
            controls.push_back(element);
    }

    // Each line, and the whole text as one line: the manual names a text broken over two lines
    // of a panel, such as the swap state's, in one.
    void shows(const std::string& text) {
        texts.push_back(onOneLine(text));
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t stop = text.find_first_of("\r\n", start);
            if (stop == std::string::npos)
                stop = text.size();
            if (stop > start)
                texts.push_back(text.substr(start, stop - start));
            start = stop + 1;
        }
    }

    // Some control of this caption in this window has this underlined letter.
    bool hasLetter(const std::string& text, const std::string& window, char letter) const {
        return std::any_of(controls.begin(), controls.end(), [&](const Captioned& element) {
            return element.text == text && element.window == window && element.letter == letter;
        });
    }

    // In this window, or in any when none is named.
    const Captioned* control(const std::string& text, const std::string& window = {}) const {
        for (const Captioned& element : controls)
            if (element.text == text && (window.empty() || element.window == window))
                return &element;
        return nullptr;
    }
};

void collectMenu(Program& program, const std::vector<ui::MenuEntry*>& entries) {
    for (const ui::MenuEntry* entry : entries) {
        program.take(entry->caption(), entry->form().name());
        if (!entry->shortcut().empty())
            program.keys.push_back(entry->shortcut());
        collectMenu(program, entry->entries());
    }
}

void collectControls(Program& program, const ui::Container& container, const std::string& window) {
    for (const ui::Control* control : container.children()) {
        if (!control->accessibleName().empty())
            program.shows(control->accessibleName());
        if (const auto* button = dynamic_cast<const ui::CommandButton*>(control))
            program.take(button->caption(), window);
        else if (const auto* option = dynamic_cast<const ui::OptionButton*>(control))
            program.take(option->caption(), window);
        else if (const auto* box = dynamic_cast<const ui::CheckBox*>(control))
            program.take(box->caption(), window);
        else if (const auto* label = dynamic_cast<const ui::Label*>(control))
            program.shows(label->caption());
        else if (const auto* field = dynamic_cast<const ui::TextBox*>(control))
            program.shows(field->text());
        else if (const auto* table = dynamic_cast<const ui::Table*>(control)) {
            for (const ui::TableColumn& column : table->columns())
                program.shows(column.header);
            for (const ui::Table::Row& row : table->rows())
                for (const std::string& cell : row)
                    program.shows(cell);
        }
        if (const auto* inner = dynamic_cast<const ui::Container*>(control))
            collectControls(program, *inner, window);
    }
}

void collectWindows(Program& program) {
    for (const ui::Form* window : ui::Form::all()) {
        program.shows(window->caption());
        collectControls(program, *window, window->name());
        collectMenu(program, window->menuBar());
        for (const ui::ContextMenu* menu : window->contextMenus())
            collectMenu(program, menu->entries());
    }
}

// The program on the scripted platform, run through what the manual describes: the start,
// its example row sorted in each mode, the pause button pressed, the protocol opened, copied and
// its save dialog asked for, the worksheet printed, the graph window opened and a prepared set
// sorted. Every caption and text written on the way is kept, and every line of the protocol.
void playTheProgram(Program& program, std::vector<ui::ScriptedPlatform::Prompt>& prompts) {
    ui::ScriptedPlatform platform;
    platform.onWrite([&program](const ui::Component& component, ui::Property property) {
        // What a screen reader says counts as shown: the manual names the cells and the
        // explanation as the learner hears them.
        if (property == ui::Property::AccessibleName) {
            program.shows(component.accessibleName());
            return;
        }
        if (property == ui::Property::Announcement) {
            program.shows(component.announcement());
            return;
        }
        if (property == ui::Property::AccessibleDescription) {
            const std::string& description = component.accessibleDescription();
            for (std::size_t from = 0, to = 0; from <= description.size(); from = to + 2) {
                to = std::min(description.find(", ", from), description.size());
                program.shows(description.substr(from, to - from));
            }
            return;
        }
        if (property != ui::Property::Caption && property != ui::Property::Text)
            return;
        if (const auto* label = dynamic_cast<const ui::Label*>(&component))
            program.shows(label->caption());
        else if (const auto* button = dynamic_cast<const ui::CommandButton*>(&component))
            program.take(button->caption(), button->form().name());
    });
    auto click = [](auto& control) { ui::deliverLearnerEvent([&] { control.learnerClick(); }); };

    platform.answerInputBox("6");
    auto window = std::make_unique<frmZahlenreigen>();
    ui::deliverLearnerEvent([&] { window->show(); });
    collectWindows(program);
    // The example row in each mode, the last time with an empty cell, which the protocol names.
    const char* example[] = {"950", "12345", "7", "-5", "-10", "3E9"};
    for (const char* mode : {"normal", "optimiert", "rekursiv"}) {
        const std::string chosen = mode;
        if (chosen == "optimiert")
            click(window->optOptimiert);
        if (chosen == "rekursiv") {
            click(window->optNormal);
            click(window->chkRekursiv);
            example[2] = "";
        }
        platform.answerInputBox("6");
        click(window->cmdNeu);
        click(window->optEingabe);
        for (int i = 1; i <= 6; ++i) {
            program.shows(window->txtEl(i).text());
            const std::string value = example[i - 1];
            ui::deliverLearnerEvent(
                [&] { window->txtEl(i).learnerEdit(value, static_cast<int>(value.size())); });
        }
        click(window->cmdOk);
        click(window->cmdSort);
    }
    click(window->cmdPause);
    click(window->cmdPause);
    // The protocol, and what its buttons ask.
    click(window->menDatenProtokoll);
    click(window->Protokollfenster.cmdKopieren);
    click(window->Protokollfenster.cmdSpeichern);
    for (const ui::ScriptedPlatform::SaveDialog& dialog : platform.saveDialogs()) {
        program.shows(dialog.title);
        for (const ui::FileType& type : dialog.types)
            program.shows(type.description);
    }
    // The worksheet of the row, printed: its headings, lines and tables.
    platform.answerPrintDialog(ui::PrintResult::Printed);
    click(window->menDatenArbeitsblatt);
    for (const ui::PrintedSheet& sheet : platform.sheetsPrinted())
        for (const ui::PrintedPage& page : sheet.pages)
            for (const ui::PrintedPart& part : page.parts) {
                program.shows(part.text);
                for (const ui::TableColumn& column : part.table.columns)
                    program.shows(column.header);
                for (const auto& row : part.table.rows)
                    for (const std::string& cell : row)
                        program.shows(cell);
            }
    // The bars of a prepared set sorted, so that the protocol holds a run of the bars.
    click(window->cmdGrafisch);
    click(window->Grafikfenster->menBalkenErsteZweiVertauscht);
    click(window->Grafikfenster->cmdSort);
    collectWindows(program);
    prompts = platform.prompts();
}

// The parts of the real Qt side that the window code does not describe: the help viewer's
// buttons and labels, and the count prompt as the learner sees it.
void lookAtTheQtSide(Program& program, const std::vector<ui::ScriptedPlatform::Prompt>& prompts) {
    ui::QtPlatform platform(programTexts::qtPlatform());
    ui::QtHelpViewer viewer(programTexts::helpViewer());
    viewer.show(ZR_MANUAL, ui::kHelpFinder, 0);
    for (const QAbstractButton* button : viewer.window()->findChildren<QAbstractButton*>())
        program.take(ui::toStdString(button->text()), kHelpWindow);
    for (const QLabel* label : viewer.window()->findChildren<QLabel*>())
        if (label->buddy())
            program.take(ui::toStdString(label->text()), kHelpWindow);
        else
            program.shows(ui::toStdString(label->text()));
    viewer.window()->hide();

    // The print dialog is Qt's: its printer for a PDF file, in Qt's German.
    program.shows(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)").toStdString());

    for (const ui::ScriptedPlatform::Prompt& prompt : prompts) {
        zrtest::whenPromptIsUp([&program, &prompt](QInputDialog& dialog) {
            program.shows(ui::toStdString(dialog.windowTitle()));
            program.shows(ui::toStdString(dialog.labelText()));
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                program.take(ui::toStdString(button->text()), prompt.title);
            dialog.reject();
        });
        platform.inputBox(prompt.prompt, prompt.title, prompt.defaultAnswer);
    }
}

const Program& program() {
    static const Program collected = [] {
        Program program;
        std::vector<ui::ScriptedPlatform::Prompt> prompts;
        playTheProgram(program, prompts);
        lookAtTheQtSide(program, prompts);
        return program;
    }();
    return collected;
}

// A quoted text of the program's matches a line it shows; three dots stand for anything.
bool matches(const std::string& pattern, const std::string& line) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = pattern.find(kEllipsis, start)) != std::string::npos;
         start = at + kEllipsis.size())
        pieces.push_back(pattern.substr(start, at - start));
    pieces.push_back(pattern.substr(start));
    std::size_t found = 0;
    for (std::string piece : pieces) {
        // Blanks around the dots belong to the value's place.
        while (!piece.empty() && piece.front() == ' ')
            piece.erase(0, 1);
        while (!piece.empty() && piece.back() == ' ')
            piece.pop_back();
        if (piece.empty())
            continue;
        found = line.find(piece, found);
        if (found == std::string::npos)
            return false;
        found += piece.size();
    }
    return true;
}

bool isTextOfTheProgram(const std::string& text) {
    if (program().control(text))
        return true;
    for (const std::string& line : program().texts)
        if (matches(text, line))
            return true;
    return std::any_of(std::begin(kNoTexts), std::end(kNoTexts),
                       [&](const NoText& none) { return text == none.text; });
}

const std::string& windowOfTheParagraph(const std::string& text, std::size_t at) {
    const std::size_t line = text.rfind('\n', at);
    const std::size_t start = line == std::string::npos ? 0 : line + 1;
    for (const Paragraph& paragraph : kParagraphs)
        if (text.compare(start, std::string(paragraph.start).size(), paragraph.start) == 0)
            return paragraph.window;
    return kSortingWindow;
}

// Where the text about a key ends: at the next key, the end of its table cell or paragraph.
std::size_t endOfTheSection(const std::string& text, std::size_t at) {
    std::size_t stop = text.size();
    for (const char* boundary : {"Alt+", "|", "\n\n"})
        stop = std::min(stop, text.find(boundary, at));
    return stop;
}

// What a key works on: the quoted captions after it, before any remark in brackets.
std::vector<std::string> whatTheKeyWorks(const std::string& text, std::size_t afterTheKey) {
    std::size_t at = afterTheKey;
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (at < text.size() && text[at] == '|')
        ++at;
    std::size_t stop = endOfTheSection(text, at);
    stop = std::min(stop, text.find('(', at));
    std::vector<std::string> captions;
    for (const Quote& quote : quotes(text, at, stop))
        captions.push_back(quote.text);
    return captions;
}

TEST(Manual, EveryQuotedTextIsACaptionOrATextOfTheProgram) {
    int checked = 0;
    for (const Topic& topic : topics())
        for (const Quote& quote : quotes(topic.text)) {
            ++checked;
            EXPECT_TRUE(isTextOfTheProgram(quote.text))
                << "\u201E" << quote.text << "\u201C is no caption or text of the program\n  in "
                << where(topic, quote.at);
        }
    EXPECT_GT(checked, 100);
}

TEST(Manual, EveryAltKeyPressesTheControlItNamesByItsUnderlinedLetter) {
    int checked = 0;
    for (const Topic& topic : topics()) {
        const std::string& text = topic.text;
        for (std::size_t at = text.find("Alt+"); at != std::string::npos;
             at = text.find("Alt+", at + 1)) {
            const char key =
                static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 4])));
            const std::vector<std::string> works = whatTheKeyWorks(text, at + 5);
            const std::string& window = windowOfTheParagraph(text, at);
            EXPECT_FALSE(works.empty()) << "no caption follows the key\n  in " << where(topic, at);
            for (const std::string& caption : works) {
                ++checked;
                ASSERT_NE(program().control(caption, window), nullptr)
                    << "\u201E" << caption << "\u201C is no control of " << window << "\n  in "
                    << where(topic, at);
                EXPECT_TRUE(program().hasLetter(caption, window, key))
                    << "\u201E" << caption << "\u201C has no underlined " << text[at + 4] << " in "
                    << window << "\n  in " << where(topic, at);
            }
        }
    }
    EXPECT_GT(checked, 20);
}

// "im Menü „Daten“ M für „Sortier-Modus“": a letter alone in an open menu.
TEST(Manual, EveryLetterForAMenuEntryIsTheEntrysUnderlinedLetter) {
    const std::string forWord = " f\u00FCr " + kOpeningQuote;
    int checked = 0;
    for (const Topic& topic : topics()) {
        const std::string& text = topic.text;
        for (std::size_t at = text.find(forWord); at != std::string::npos;
             at = text.find(forWord, at + 1)) {
            if (at < 2 || text[at - 2] != ' ' ||
                !std::isalnum(static_cast<unsigned char>(text[at - 1])))
                continue;
            ++checked;
            const std::vector<Quote> named =
                quotes(text, at + forWord.size() - kOpeningQuote.size());
            ASSERT_FALSE(named.empty())
                << "no caption follows the letter\n  in " << where(topic, at);
            const std::string caption = named.front().text;
            const std::string& window = windowOfTheParagraph(text, at);
            ASSERT_NE(program().control(caption, window), nullptr)
                << "\u201E" << caption << "\u201C is no entry of " << window << "\n  in "
                << where(topic, at);
            EXPECT_TRUE(program().hasLetter(
                caption, window,
                static_cast<char>(std::tolower(static_cast<unsigned char>(text[at - 1])))))
                << where(topic, at);
        }
    }
    EXPECT_GT(checked, 1);
}

bool isWordBoundary(const std::string& text, std::size_t at) {
    return at >= text.size() || !std::isalnum(static_cast<unsigned char>(text[at]));
}

// The key after a modifier: "+", "-", or a letter, digit or word such as "F5".
std::string keyAfter(const std::string& text, std::size_t at) {
    if (at >= text.size())
        return {};
    if (text[at] == '+' || text[at] == '-')
        return text.substr(at, 1);
    std::size_t end = at;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
        ++end;
    return text.substr(at, end - at);
}

// Function keys, Esc and the keys with Strg or Umschalt: each one the program has.
TEST(Manual, EveryOtherKeyItNamesIsOneTheProgramTakes) {
    for (const Topic& topic : topics()) {
        const std::string& text = topic.text;
        std::size_t skipTo = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (at < skipTo || (at > 0 && !isWordBoundary(text, at - 1)))
                continue;
            std::string key;
            if (text[at] == 'F' && at + 1 < text.size() &&
                std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
                std::size_t stop = at + 1;
                while (stop < text.size() && std::isdigit(static_cast<unsigned char>(text[stop])))
                    ++stop;
                if (isWordBoundary(text, stop))
                    key = text.substr(at, stop - at);
            } else {
                for (const char* name : {"Esc", "Escape"})
                    if (text.compare(at, std::string(name).size(), name) == 0 &&
                        isWordBoundary(text, at + std::string(name).size()))
                        key = name;
                // "Strg++", "Strg+0": the key with its modifier, as the program names it.
                for (const auto& [written, name] : {std::pair{"Strg+", "Ctrl+"},
                                                    {"Umschalt+", "Shift+"},
                                                    {"Ctrl+", "Ctrl+"},
                                                    {"Shift+", "Shift+"}})
                    if (text.compare(at, std::string(written).size(), written) == 0) {
                        const std::string after = keyAfter(text, at + std::string(written).size());
                        key = name + after;
                        // The key after the modifier belongs to it: "F10" in "Umschalt+F10".
                        skipTo = at + std::string(written).size() + after.size();
                    }
            }
            if (key.empty())
                continue;
            const bool withoutCaption =
                std::any_of(std::begin(kKeysWithoutCaption), std::end(kKeysWithoutCaption),
                            [&](const KeyWithoutCaption& t) { return key == t.name; });
            const auto& keys = program().keys;
            const bool choosesAnEntry = std::find(keys.begin(), keys.end(), key) != keys.end();
            EXPECT_TRUE(withoutCaption || choosesAnEntry)
                << key << " is no key of the program\n  in " << where(topic, at);
        }
    }
}

TEST(Manual, QuotesTheGermanWay) {
    for (const Topic& topic : topics())
        for (const Quote& quote : quotes(topic.text))
            EXPECT_EQ(topic.text.compare(quote.at, kOpeningQuote.size(), kOpeningQuote), 0)
                << "\"" << quote.text << "\" wants \u201E\u2026\u201C\n  in "
                << where(topic, quote.at);
}

// The check itself: a caption the program has passes, one it has not fails.
TEST(Manual, TheCheckKnowsTheProgramsCaptionsAndNoOthers) {
    for (const char* present : {"Sortieren",
                                "Grafische Demo",
                                "Alternative 1",
                                "Sortier-Modus",
                                "Inhalt",
                                "Suchen",
                                "Weiter",
                                "Abbrechen",
                                "Bubblesort grafisch",
                                "Sortieren beendet",
                                "Vergleiche \u2026 mit \u2026",
                                "getauscht",
                                "Einzelschritt",
                                "Zelle 1",
                                "Erkl\u00E4rung",
                                "Kopieren",
                                "Start, normal rekursiv",
                                "Aufruf in Tiefe \u2026, n = \u2026",
                                "(leer)",
                                "Dieselben Balken noch einmal",
                                "In PDF-Datei drucken",
                                "CSV-Datei, durch Semikolon getrennt"})
        EXPECT_TRUE(isTextOfTheProgram(present)) << present;
    for (const char* absent :
         {"Einzelschritte", "Abbruch", "Alternative 3", "Sortiert!",
          "Vergleiche \u2026 gegen \u2026", "Alle Balken noch einmal", "Start, rekursiv"})
        EXPECT_FALSE(isTextOfTheProgram(absent)) << absent;
    EXPECT_EQ(std::set<std::string>(program().keys.begin(), program().keys.end()),
              (std::set<std::string>{"Ctrl++", "Ctrl+-", "Ctrl+0", "Ctrl+R", "F11", "F5", "F8",
                                     "F9", "Shift+F8"}));
    EXPECT_TRUE(program().hasLetter("Grafische Demo", kSortingWindow, 'g'));
    EXPECT_FALSE(program().hasLetter("Grafische Demo", kSortingWindow, 'd'));
    EXPECT_TRUE(program().hasLetter("Zur\u00FCck", kHelpWindow, 'z'));
    EXPECT_TRUE(program().hasLetter("Inhalt", kHelpWindow, 'i'));
    EXPECT_FALSE(program().hasLetter("Inhaltsverzeichnis", kHelpWindow, 'i'))
        << "the sorting window's menu entry";
    EXPECT_TRUE(program().hasLetter("Ok", kGraphWindow, 'o'));
    EXPECT_TRUE(program().hasLetter("Speichern\u2026", kProtocolWindow, 's'));
    EXPECT_FALSE(program().hasLetter("Speichern\u2026", kSortingWindow, 's'));
}

} // namespace
