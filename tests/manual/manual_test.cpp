// The manual read against the program: every text it quotes and every key it names belongs to
// the windows as they are, so the manual cannot promise a control the program does not have.
#include "graphwindow/frmgrafisch.h"
#include "programtexts.h"
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/events.h"
#include "ui/label.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"
#include "ui/qt/platform/qtplatform.h"
#include "ui/qt/qttext.h"
#include "ui/scripted/scriptedplatform.h"
#include "ui/text.h"
#include "ui/textbox.h"

#include <QAbstractButton>
#include <QFile>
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

const std::string kAuf = "\u201E";    // „
const std::string kZu = "\u201C";     // “
const std::string kPunkte = "\u2026"; // …

// Quoted words of the manual that are no text of the program, and why.
struct KeinText {
    const char* text;
    const char* warum;
};
const KeinText kKeineTexte[] = {
    {"Zank", "an example of a text that is no number"},
};

// Keys the manual names that no caption shows, and what takes them.
struct Taste {
    const char* name;
    const char* wer;
};
const Taste kTastenOhneBeschriftung[] = {
    {"Esc", "the help viewer, which it closes"},
    {"Escape", "the count prompt, which it cancels"},
};

// Line breaks and the blanks around them as one blank.
std::string inEinerZeile(const std::string& text) {
    std::string zeile;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            while (!zeile.empty() && zeile.back() == ' ')
                zeile.pop_back();
            while (i + 1 < text.size() &&
                   (text[i + 1] == '\r' || text[i + 1] == '\n' || text[i + 1] == ' '))
                ++i;
            if (!zeile.empty())
                zeile += ' ';
        } else {
            zeile += text[i];
        }
    }
    return zeile;
}

// A caption a learner can reach by its underlined letter.
struct Bedienelement {
    std::string text;    // without the ampersand
    char buchstabe;      // the underlined letter, lower case; 0 for none
    std::string fenster; // the window's name
};

const std::string kSortierfenster = "frmZahlenreigen";
const std::string kGrafikfenster = "frmGrafisch";
const std::string kHilfefenster = "Hilfe";

// The window a paragraph speaks of, by its first words; any other speaks of the sorting window.
struct Absatz {
    const char* anfang;
    const std::string& fenster;
};
const Absatz kAbsaetze[] = {
    {"Im Grafikfenster", kGrafikfenster},
    {"In diesem Hilfefenster", kHilfefenster},
};

// Everything the windows show: the captions of their controls, and every line of text.
struct Programm {
    std::vector<Bedienelement> bedienelemente;
    std::vector<std::string> texte;
    // The keys that choose a menu entry with its menu closed, such as "F8".
    std::vector<std::string> tasten;

    void nimm(const std::string& beschriftung, const std::string& fenster) {
        Bedienelement element{"", 0, fenster};
        for (std::size_t i = 0; i < beschriftung.size(); ++i) {
            if (beschriftung[i] == '&' && i + 1 < beschriftung.size()) {
                ++i;
                if (beschriftung[i] != '&' && element.buchstabe == 0)
                    element.buchstabe = static_cast<char>(
                        std::tolower(static_cast<unsigned char>(beschriftung[i])));
            }
            element.text += beschriftung[i];
        }
        // A label that names a box ends with a colon the manual leaves out.
        if (!element.text.empty() && element.text.back() == ':')
            element.text.pop_back();
        if (!element.text.empty())
            bedienelemente.push_back(element);
    }

    // Each line, and the whole text as one line: the manual names a text broken over two lines
    // of a panel, such as the swap state's, in one.
    void zeigt(const std::string& text) {
        texte.push_back(inEinerZeile(text));
        std::size_t anfang = 0;
        while (anfang <= text.size()) {
            std::size_t ende = text.find_first_of("\r\n", anfang);
            if (ende == std::string::npos)
                ende = text.size();
            if (ende > anfang)
                texte.push_back(text.substr(anfang, ende - anfang));
            anfang = ende + 1;
        }
    }

    // Some control of this caption in this window has this underlined letter.
    bool hatBuchstaben(const std::string& text, const std::string& fenster, char buchstabe) const {
        return std::any_of(bedienelemente.begin(), bedienelemente.end(),
                           [&](const Bedienelement& element) {
                               return element.text == text && element.fenster == fenster &&
                                      element.buchstabe == buchstabe;
                           });
    }

    // In this window, or in any when none is named.
    const Bedienelement* bedienelement(const std::string& text,
                                       const std::string& fenster = {}) const {
        for (const Bedienelement& element : bedienelemente)
            if (element.text == text && (fenster.empty() || element.fenster == fenster))
                return &element;
        return nullptr;
    }
};

void sammleMenue(Programm& programm, const std::vector<ui::MenuEntry*>& eintraege) {
    for (const ui::MenuEntry* eintrag : eintraege) {
        programm.nimm(eintrag->caption(), eintrag->form().name());
        if (!eintrag->shortcut().empty())
            programm.tasten.push_back(eintrag->shortcut());
        sammleMenue(programm, eintrag->entries());
    }
}

void sammleSteuerelemente(Programm& programm, const ui::Container& container,
                          const std::string& fenster) {
    for (const ui::Control* control : container.children()) {
        if (!control->accessibleName().empty())
            programm.zeigt(control->accessibleName());
        if (const auto* knopf = dynamic_cast<const ui::CommandButton*>(control))
            programm.nimm(knopf->caption(), fenster);
        else if (const auto* option = dynamic_cast<const ui::OptionButton*>(control))
            programm.nimm(option->caption(), fenster);
        else if (const auto* kasten = dynamic_cast<const ui::CheckBox*>(control))
            programm.nimm(kasten->caption(), fenster);
        else if (const auto* label = dynamic_cast<const ui::Label*>(control))
            programm.zeigt(label->caption());
        else if (const auto* feld = dynamic_cast<const ui::TextBox*>(control))
            programm.zeigt(feld->text());
        if (const auto* inneres = dynamic_cast<const ui::Container*>(control))
            sammleSteuerelemente(programm, *inneres, fenster);
    }
}

void sammleFenster(Programm& programm) {
    for (const ui::Form* fenster : ui::Form::all()) {
        programm.zeigt(fenster->caption());
        sammleSteuerelemente(programm, *fenster, fenster->name());
        sammleMenue(programm, fenster->menuBar());
    }
}

// The program on the scripted platform, run through what the manual describes: the start,
// its example row sorted in the normal and the optimised mode, the pause button pressed, the
// graph window opened. Every caption and text written on the way is kept.
void spieleDasProgramm(Programm& programm, std::vector<ui::ScriptedPlatform::Prompt>& abfragen) {
    ui::ScriptedPlatform platform;
    platform.onWrite([&programm](const ui::Component& component, ui::Property property) {
        // What a screen reader says counts as shown: the manual names the cells and the
        // explanation as the learner hears them.
        if (property == ui::Property::AccessibleName) {
            programm.zeigt(component.accessibleName());
            return;
        }
        if (property == ui::Property::AccessibleDescription) {
            const std::string& beschreibung = component.accessibleDescription();
            for (std::size_t von = 0, bis = 0; von <= beschreibung.size(); von = bis + 2) {
                bis = std::min(beschreibung.find(", ", von), beschreibung.size());
                programm.zeigt(beschreibung.substr(von, bis - von));
            }
            return;
        }
        if (property != ui::Property::Caption && property != ui::Property::Text)
            return;
        if (const auto* label = dynamic_cast<const ui::Label*>(&component))
            programm.zeigt(label->caption());
        else if (const auto* knopf = dynamic_cast<const ui::CommandButton*>(&component))
            programm.nimm(knopf->caption(), knopf->form().name());
    });
    auto klicke = [](auto& control) { ui::deliverLearnerEvent([&] { control.learnerClick(); }); };

    platform.answerInputBox("6");
    auto fenster = std::make_unique<frmZahlenreigen>();
    ui::deliverLearnerEvent([&] { fenster->show(); });
    sammleFenster(programm);
    const char* beispiel[] = {"950", "12345", "7", "-5", "-10", "3E9"};
    for (bool optimiert : {false, true}) {
        if (optimiert)
            klicke(fenster->optOptimiert);
        platform.answerInputBox("6");
        klicke(fenster->cmdNeu);
        klicke(fenster->optEingabe);
        for (int i = 1; i <= 6; ++i) {
            programm.zeigt(fenster->txtEl(i).text());
            const std::string wert = beispiel[i - 1];
            ui::deliverLearnerEvent(
                [&] { fenster->txtEl(i).learnerEdit(wert, static_cast<int>(wert.size())); });
        }
        klicke(fenster->cmdOk);
        klicke(fenster->cmdSort);
    }
    klicke(fenster->cmdPause);
    klicke(fenster->cmdPause);
    klicke(fenster->cmdGrafisch);
    sammleFenster(programm);
    abfragen = platform.prompts();
}

// The parts of the real Qt side that the window code does not describe: the help viewer's
// buttons and labels, and the count prompt as the learner sees it.
void sieheDieQtSeite(Programm& programm,
                     const std::vector<ui::ScriptedPlatform::Prompt>& abfragen) {
    ui::QtPlatform platform(programTexts::qtPlatform());
    ui::QtHelpViewer viewer(programTexts::helpViewer());
    viewer.show(ZR_MANUAL, ui::kHelpFinder, 0);
    for (const QAbstractButton* knopf : viewer.window()->findChildren<QAbstractButton*>())
        programm.nimm(ui::toStdString(knopf->text()), kHilfefenster);
    for (const QLabel* label : viewer.window()->findChildren<QLabel*>())
        if (label->buddy())
            programm.nimm(ui::toStdString(label->text()), kHilfefenster);
        else
            programm.zeigt(ui::toStdString(label->text()));
    viewer.window()->hide();

    for (const ui::ScriptedPlatform::Prompt& abfrage : abfragen) {
        zrtest::whenPromptIsUp([&programm, &abfrage](QInputDialog& dialog) {
            programm.zeigt(ui::toStdString(dialog.windowTitle()));
            programm.zeigt(ui::toStdString(dialog.labelText()));
            for (const QAbstractButton* knopf : dialog.findChildren<QAbstractButton*>())
                programm.nimm(ui::toStdString(knopf->text()), abfrage.title);
            dialog.reject();
        });
        platform.inputBox(abfrage.prompt, abfrage.title, abfrage.defaultAnswer);
    }
}

const Programm& programm() {
    static const Programm gesammelt = [] {
        Programm programm;
        std::vector<ui::ScriptedPlatform::Prompt> abfragen;
        spieleDasProgramm(programm, abfragen);
        sieheDieQtSeite(programm, abfragen);
        return programm;
    }();
    return gesammelt;
}

struct Thema {
    std::string titel;
    std::string text;
};

// The topics of the manual: each line that begins with "# " opens one; the head before the
// first is no topic.
std::vector<Thema> themen() {
    QFile datei(ZR_MANUAL);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << ZR_MANUAL;
    const std::string inhalt = datei.readAll().toStdString();
    std::vector<Thema> themen;
    std::size_t zeile = 0;
    while (zeile < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', zeile);
        if (ende == std::string::npos)
            ende = inhalt.size();
        const std::string text = inhalt.substr(zeile, ende - zeile);
        if (text.rfind("# ", 0) == 0) {
            themen.push_back({text.substr(2), ""});
        } else if (!themen.empty()) {
            // A paragraph on one line, so that a quote or a key broken over two lines is whole;
            // blank lines, list items and table rows stay apart.
            std::string& thema = themen.back().text;
            const std::size_t eingerueckt = text.find_first_not_of(' ');
            const bool neuerAbsatz = eingerueckt == std::string::npos || text[eingerueckt] == '-' ||
                                     text[eingerueckt] == '|' || text[eingerueckt] == '#' ||
                                     std::isdigit(static_cast<unsigned char>(text[eingerueckt]));
            if (eingerueckt == std::string::npos)
                thema += "\n";
            else if (neuerAbsatz || thema.empty() || thema.back() == '\n')
                thema += "\n" + text.substr(eingerueckt);
            else
                thema += " " + text.substr(eingerueckt);
        }
        zeile = ende + 1;
    }
    return themen;
}

// A quoted text of the program's matches a line it shows; three dots stand for anything.
bool passt(const std::string& muster, const std::string& zeile) {
    std::vector<std::string> stuecke;
    std::size_t anfang = 0;
    for (std::size_t bei; (bei = muster.find(kPunkte, anfang)) != std::string::npos;
         anfang = bei + kPunkte.size())
        stuecke.push_back(muster.substr(anfang, bei - anfang));
    stuecke.push_back(muster.substr(anfang));
    std::size_t gefunden = 0;
    for (std::string stueck : stuecke) {
        // Blanks around the dots belong to the value's place.
        while (!stueck.empty() && stueck.front() == ' ')
            stueck.erase(0, 1);
        while (!stueck.empty() && stueck.back() == ' ')
            stueck.pop_back();
        if (stueck.empty())
            continue;
        gefunden = zeile.find(stueck, gefunden);
        if (gefunden == std::string::npos)
            return false;
        gefunden += stueck.size();
    }
    return true;
}

bool istTextDesProgramms(const std::string& text) {
    if (programm().bedienelement(text))
        return true;
    for (const std::string& zeile : programm().texte)
        if (passt(text, zeile))
            return true;
    return std::any_of(std::begin(kKeineTexte), std::end(kKeineTexte),
                       [&](const KeinText& kein) { return text == kein.text; });
}

struct Zitat {
    std::string text;
    std::size_t bei;
};

// The texts in German quotation marks, and in plain double ones, between `von` and `bis`.
std::vector<Zitat> zitate(const std::string& text, std::size_t von = 0,
                          std::size_t bis = std::string::npos) {
    std::vector<Zitat> gefunden;
    bis = std::min(bis, text.size());
    for (std::size_t bei = von; bei < bis;) {
        const std::size_t deutsch = text.find(kAuf, bei);
        const std::size_t gerade = text.find('"', bei);
        const bool istDeutsch = deutsch < gerade;
        const std::size_t auf = std::min(deutsch, gerade);
        if (auf >= bis)
            break;
        const std::size_t inhalt = auf + (istDeutsch ? kAuf.size() : 1);
        const std::size_t zu = text.find(istDeutsch ? kZu : "\"", inhalt);
        if (zu == std::string::npos || zu >= bis)
            break;
        gefunden.push_back({text.substr(inhalt, zu - inhalt), auf});
        bei = zu + (istDeutsch ? kZu.size() : 1);
    }
    return gefunden;
}

const std::string& fensterDesAbsatzes(const std::string& text, std::size_t bei) {
    const std::size_t zeile = text.rfind('\n', bei);
    const std::size_t anfang = zeile == std::string::npos ? 0 : zeile + 1;
    for (const Absatz& absatz : kAbsaetze)
        if (text.compare(anfang, std::string(absatz.anfang).size(), absatz.anfang) == 0)
            return absatz.fenster;
    return kSortierfenster;
}

// Where the text about a key ends: at the next key, the end of its table cell or paragraph.
std::size_t endeDesAbschnitts(const std::string& text, std::size_t bei) {
    std::size_t ende = text.size();
    for (const char* grenze : {"Alt+", "|", "\n\n"})
        ende = std::min(ende, text.find(grenze, bei));
    return ende;
}

// What a key works on: the quoted captions after it, before any remark in brackets.
std::vector<std::string> wasDieTasteBedient(const std::string& text, std::size_t nachDerTaste) {
    std::size_t bei = nachDerTaste;
    while (bei < text.size() && text[bei] == ' ')
        ++bei;
    if (bei < text.size() && text[bei] == '|')
        ++bei;
    std::size_t ende = endeDesAbschnitts(text, bei);
    ende = std::min(ende, text.find('(', bei));
    std::vector<std::string> beschriftungen;
    for (const Zitat& zitat : zitate(text, bei, ende))
        beschriftungen.push_back(zitat.text);
    return beschriftungen;
}

// The topic and the words around a place of its text.
std::string wo(const Thema& thema, std::size_t bei) {
    const std::size_t anfang = thema.text.rfind('\n', bei);
    const std::size_t ende = thema.text.find('\n', bei);
    std::size_t von = anfang == std::string::npos ? 0 : anfang + 1;
    std::size_t bis = ende == std::string::npos ? thema.text.size() : ende;
    von = std::max(von, bei > 60 ? thema.text.rfind(' ', bei - 60) + 1 : 0);
    bis = std::min(bis, thema.text.find(' ', bei + 60));
    return thema.titel + ": …" + thema.text.substr(von, bis - von) + "…";
}

TEST(Manual, EveryQuotedTextIsACaptionOrATextOfTheProgram) {
    int geprueft = 0;
    for (const Thema& thema : themen())
        for (const Zitat& zitat : zitate(thema.text)) {
            ++geprueft;
            EXPECT_TRUE(istTextDesProgramms(zitat.text))
                << "\u201E" << zitat.text << "\u201C is no caption or text of the program\n  in "
                << wo(thema, zitat.bei);
        }
    EXPECT_GT(geprueft, 100);
}

TEST(Manual, EveryAltKeyPressesTheControlItNamesByItsUnderlinedLetter) {
    int geprueft = 0;
    for (const Thema& thema : themen()) {
        const std::string& text = thema.text;
        for (std::size_t bei = text.find("Alt+"); bei != std::string::npos;
             bei = text.find("Alt+", bei + 1)) {
            const char taste =
                static_cast<char>(std::tolower(static_cast<unsigned char>(text[bei + 4])));
            const std::vector<std::string> bedient = wasDieTasteBedient(text, bei + 5);
            const std::string& fenster = fensterDesAbsatzes(text, bei);
            EXPECT_FALSE(bedient.empty()) << "no caption follows the key\n  in " << wo(thema, bei);
            for (const std::string& beschriftung : bedient) {
                ++geprueft;
                ASSERT_NE(programm().bedienelement(beschriftung, fenster), nullptr)
                    << "\u201E" << beschriftung << "\u201C is no control of " << fenster
                    << "\n  in " << wo(thema, bei);
                EXPECT_TRUE(programm().hatBuchstaben(beschriftung, fenster, taste))
                    << "\u201E" << beschriftung << "\u201C has no underlined " << text[bei + 4]
                    << " in " << fenster << "\n  in " << wo(thema, bei);
            }
        }
    }
    EXPECT_GT(geprueft, 20);
}

// "im Menü „Daten“ M für „Sortier-Modus“": a letter alone in an open menu.
TEST(Manual, EveryLetterForAMenuEntryIsTheEntrysUnderlinedLetter) {
    const std::string fuer = " f\u00FCr " + kAuf;
    int geprueft = 0;
    for (const Thema& thema : themen()) {
        const std::string& text = thema.text;
        for (std::size_t bei = text.find(fuer); bei != std::string::npos;
             bei = text.find(fuer, bei + 1)) {
            if (bei < 2 || text[bei - 2] != ' ' ||
                !std::isalnum(static_cast<unsigned char>(text[bei - 1])))
                continue;
            ++geprueft;
            const std::string beschriftung =
                zitate(text, bei + fuer.size() - kAuf.size()).front().text;
            const std::string& fenster = fensterDesAbsatzes(text, bei);
            ASSERT_NE(programm().bedienelement(beschriftung, fenster), nullptr)
                << "\u201E" << beschriftung << "\u201C is no entry of " << fenster << "\n  in "
                << wo(thema, bei);
            EXPECT_TRUE(programm().hatBuchstaben(
                beschriftung, fenster,
                static_cast<char>(std::tolower(static_cast<unsigned char>(text[bei - 1])))))
                << wo(thema, bei);
        }
    }
    EXPECT_GT(geprueft, 1);
}

bool istWortGrenze(const std::string& text, std::size_t bei) {
    return bei >= text.size() || !std::isalnum(static_cast<unsigned char>(text[bei]));
}

// The key after a modifier: "+", "-", or a letter, digit or word such as "F5".
std::string mitDerTaste(const std::string& text, std::size_t bei) {
    if (bei >= text.size())
        return {};
    if (text[bei] == '+' || text[bei] == '-')
        return text.substr(bei, 1);
    std::size_t ende = bei;
    while (ende < text.size() && std::isalnum(static_cast<unsigned char>(text[ende])))
        ++ende;
    return text.substr(bei, ende - bei);
}

// Function keys, Esc and the keys with Strg or Umschalt: each one the program has.
TEST(Manual, EveryOtherKeyItNamesIsOneTheProgramTakes) {
    for (const Thema& thema : themen()) {
        const std::string& text = thema.text;
        for (std::size_t bei = 0; bei < text.size(); ++bei) {
            if (bei > 0 && !istWortGrenze(text, bei - 1))
                continue;
            std::string taste;
            if (text[bei] == 'F' && bei + 1 < text.size() &&
                std::isdigit(static_cast<unsigned char>(text[bei + 1]))) {
                std::size_t ende = bei + 1;
                while (ende < text.size() && std::isdigit(static_cast<unsigned char>(text[ende])))
                    ++ende;
                if (istWortGrenze(text, ende))
                    taste = text.substr(bei, ende - bei);
            } else {
                for (const char* name : {"Esc", "Escape"})
                    if (text.compare(bei, std::string(name).size(), name) == 0 &&
                        istWortGrenze(text, bei + std::string(name).size()))
                        taste = name;
                // "Strg++", "Strg+0": the key with its modifier, as the program names it.
                for (const auto& [wie, name] : {std::pair{"Strg+", "Ctrl+"},
                                                {"Umschalt+", "Shift+"},
                                                {"Ctrl+", "Ctrl+"},
                                                {"Shift+", "Shift+"}})
                    if (text.compare(bei, std::string(wie).size(), wie) == 0)
                        taste = name + mitDerTaste(text, bei + std::string(wie).size());
            }
            if (taste.empty())
                continue;
            const bool ohneBeschriftung =
                std::any_of(std::begin(kTastenOhneBeschriftung), std::end(kTastenOhneBeschriftung),
                            [&](const Taste& t) { return taste == t.name; });
            const auto& tasten = programm().tasten;
            const bool waehltEinenEintrag =
                std::find(tasten.begin(), tasten.end(), taste) != tasten.end();
            EXPECT_TRUE(ohneBeschriftung || waehltEinenEintrag)
                << taste << " is no key of the program\n  in " << wo(thema, bei);
        }
    }
}

TEST(Manual, QuotesTheGermanWay) {
    for (const Thema& thema : themen())
        for (const Zitat& zitat : zitate(thema.text))
            EXPECT_EQ(thema.text.compare(zitat.bei, kAuf.size(), kAuf), 0)
                << "\"" << zitat.text << "\" wants \u201E\u2026\u201C\n  in "
                << wo(thema, zitat.bei);
}

// The check itself: a caption the program has passes, one it has not fails.
TEST(Manual, TheCheckKnowsTheProgramsCaptionsAndNoOthers) {
    for (const char* da : {"Sortieren", "Grafische Demo", "Alternative 1", "Sortier-Modus",
                           "Inhalt", "Suchen", "Weiter", "Abbrechen", "Bubblesort grafisch",
                           "Sortieren beendet", "Vergleiche \u2026 mit \u2026", "getauscht",
                           "Einzelschritt", "Zelle 1", "Erkl\u00E4rung"})
        EXPECT_TRUE(istTextDesProgramms(da)) << da;
    for (const char* nicht : {"Einzelschritte", "Abbruch", "Alternative 3", "Sortiert!",
                              "Vergleiche \u2026 gegen \u2026"})
        EXPECT_FALSE(istTextDesProgramms(nicht)) << nicht;
    EXPECT_EQ(std::set<std::string>(programm().tasten.begin(), programm().tasten.end()),
              (std::set<std::string>{"Ctrl++", "Ctrl+-", "Ctrl+0", "F8"}));
    EXPECT_TRUE(programm().hatBuchstaben("Grafische Demo", kSortierfenster, 'g'));
    EXPECT_FALSE(programm().hatBuchstaben("Grafische Demo", kSortierfenster, 'd'));
    EXPECT_TRUE(programm().hatBuchstaben("Zur\u00FCck", kHilfefenster, 'z'));
    EXPECT_TRUE(programm().hatBuchstaben("Inhalt", kHilfefenster, 'i'));
    EXPECT_FALSE(programm().hatBuchstaben("Inhaltsverzeichnis", kHilfefenster, 'i'))
        << "the sorting window's menu entry";
    EXPECT_TRUE(programm().hatBuchstaben("Ok", kGrafikfenster, 'o'));
}

} // namespace
