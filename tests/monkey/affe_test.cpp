// A learner who clicks, chooses and types at random, at any moment: between sorts and in the
// middle of an animation in either window. After every action nothing may be lost or doubled,
// and whenever everything has settled the controls must stand as their reactions leave them.
#include "graphwindow/frmgrafisch.h"
#include "module/modzahlenreigen.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/scripted/scriptedplatform.h"
#include "ui/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using modZahlenreigen::Anzahl;

namespace {

// Nested actions, taken while an earlier reaction is still animating, count too. Once the target
// is reached, handle() stops choosing and tries to end the program, so no game makes more actions
// than this.
constexpr long kAktionenJeSpiel = 2500;
// At about one yield in this many the learner acts in the middle of an animation.
constexpr int kYieldsJeAktion = 300;

// An invariant broke: the game stops at once, so the first fault is the one reported.
struct Verletzt : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws instead of returning a verdict, because a check often runs deep inside a yield of a
// running reaction: the exception has to leave all those frames to reach the catch in the test.
void fordere(bool gilt, const std::string& was) {
    if (!gilt)
        throw Verletzt(was);
}

// Something the learner can reach at this moment, and what reaching it does.
struct Griff {
    std::string name;
    // Holds bare pointers to controls, so handle() gathers a fresh list for every action and drops
    // it afterwards.
    std::function<void()> tue;
    // The values of the row or of the bars are made anew: what follows is checked against them.
    bool neueZeile = false;
    bool neueWerte = false;
    bool grafikSortiert = false;
};

// Plays one program run from start to end. spiele() delivers handle() as a learner event, round
// after round. A reaction started there may yield, beimYield() may then schedule another handle()
// inside it, and so actions nest. pruefeJederzeit() follows each action at any depth unless the
// program has ended, while pruefeRuhe() waits for the end of a round. The counters, the snapshots
// and the log are shared by all nesting levels.
class Spiel {
public:
    // The seed fixes all random choices, so it repeats the same game as long as the program and
    // the standard library stay the same; the algorithm of the distribution is left to the
    // library.
    Spiel(std::uint32_t saat, long ziel) : zufall_(saat), ziel_(ziel) {}

    void spiele();
    long aktionen() const { return aktionen_; }
    std::string letzteAktionen() const;

private:
    int wuerfle(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }
    // Returns a reference into the given vector, which must not be empty and has to outlive the
    // use of the result.
    template <class T> const T& eines(const std::vector<T>& auswahl) {
        return auswahl[static_cast<std::size_t>(wuerfle(static_cast<int>(auswahl.size())))];
    }
    std::string getippt();
    std::string antwortAufDieFrage();

    void beimYield();
    void handle();
    void beende();
    std::vector<Griff> erreichbar();
    void sammle(ui::Container& behaelter, std::vector<Griff>& griffe);
    void sammleMenue(const std::vector<ui::MenuEntry*>& eintraege, std::vector<Griff>& griffe);

    frmZahlenreigen& sortierfenster() { return *form_; }
    frmGrafisch* grafik() { return form_->Grafikfenster.get(); }

    std::vector<std::string> zeile();
    std::vector<std::int32_t> werte();
    void pruefeJederzeit();
    void pruefeRuhe();

    std::mt19937 zufall_;
    long ziel_;
    // Declared before the form, so it is constructed first and destroyed last: the form lives
    // entirely within the platform's lifetime.
    ui::ScriptedPlatform platform_;
    std::unique_ptr<frmZahlenreigen> form_;
    long aktionen_ = 0;
    long blockierendeGesehen_ = 0;
    long schreibenNachDemEnde_ = 0;
    bool grafikSortiert_ = false;
    std::vector<std::string> zeileUebernommen_;
    std::vector<std::int32_t> werteUebernommen_;
    std::deque<std::string> protokoll_;
};

// Sorting both sides makes a comparison of two rows ignore the order but still count duplicates:
// 5, 3, 3 equals 3, 5, 3 but not 5, 5, 3. The parameter is a copy, so the caller's vector keeps
// its order.
std::vector<std::string> sortiert(std::vector<std::string> texte) {
    std::sort(texte.begin(), texte.end());
    return texte;
}

std::vector<std::int32_t> sortiert(std::vector<std::int32_t> werte) {
    std::sort(werte.begin(), werte.end());
    return werte;
}

std::string Spiel::getippt() {
    static const std::vector<std::string> zeichen{
        "0",      "1",      "5", "7", "9", "-", "+",   ",",      ".",          "E",
        "e",      " ",      "a", "Z", "x", "&", "<b>", "\u00C4", "\u00F6",     "\u00DF",
        "\u20AC", "\u00A0", "!", "#", "'", "%", "\t",  "\n",     "\U0001F600", "\U0001F44D"};
    // Now and then longer than a box holds: the box must refuse it whole.
    const int laenge = wuerfle(8) == 0 ? 10 + wuerfle(4) : wuerfle(10);
    // The length counts pieces, not characters: "<b>" alone adds three, so even nine pieces can
    // exceed the nine characters a box may hold.
    std::string text;
    for (int i = 0; i < laenge; ++i)
        text += eines(zeichen);
    return text;
}

std::string Spiel::antwortAufDieFrage() {
    static const std::vector<std::string> besondere{
        "",           "6",  "12",   "8",     "0",     "-4",     "20",  "1E3",       "7,5", "6.5",
        " 9 ",        "+7", "1E12", "-1E12", "1E400", "-1E400", "abc", "nan",       "inf", "0x10",
        "2147483648", "9,", ",5",   "1e-3",  "1.000", "\u00C4", "  ",  "\U0001F600"};
    switch (wuerfle(4)) {
    case 0:
        return std::to_string(wuerfle(20) - 4);
    case 1:
        // Gives 50 to 449 digits. From 309 nines on the number is larger than the largest double,
        // so both huge and overflowing input occur.
        return std::string(static_cast<std::size_t>(50 + wuerfle(400)), '9');
    case 2:
        return getippt();
    default:
        return eines(besondere);
    }
}

std::string Spiel::letzteAktionen() const {
    std::string text;
    for (const std::string& aktion : protokoll_)
        text += "\n  " + aktion;
    return text;
}

// Walks the controls depth first and adds actions for each usable button, option, check box and
// text box. Everything random about an action is drawn here and not when it runs, so that the log
// can name it beforehand.
void Spiel::sammle(ui::Container& behaelter, std::vector<Griff>& griffe) {
    const bool imSortierfenster = &behaelter.form() == form_.get();
    for (ui::Control* control : behaelter.children()) {
        if (auto* innen = dynamic_cast<ui::Container*>(control))
            sammle(*innen, griffe);
        if (!control->isUsable())
            continue;
        const std::string name = behaelter.form().name() + "." + control->displayName();
        if (auto* knopf = dynamic_cast<ui::CommandButton*>(control)) {
            // Pressing it would end the program before the target is reached; ending is left to
            // beende().
            if (imSortierfenster && knopf == &form_->cmdEnde)
                continue;
            Griff griff{name, [knopf] { knopf->learnerClick(); }};
            if (imSortierfenster && knopf == &form_->cmdNeu) {
                const std::string antwort = antwortAufDieFrage();
                griff.name += " answering \"" + antwort.substr(0, 20) + "\"";
                // The answer has to be laid ready before the click, because the click's reaction
                // raises the prompt while it runs. It is captured by copy, as the local string is
                // gone by then.
                griff.tue = [this, knopf, antwort] {
                    platform_.answerInputBox(antwort);
                    knopf->learnerClick();
                };
            }
            // After either button the cells may hold other values. Without the flag the next
            // comparison would still go against the old row and report its values as lost.
            griff.neueZeile =
                imSortierfenster && (knopf == &form_->cmdNeu || knopf == &form_->cmdOk);
            frmGrafisch* g = grafik();
            griff.neueWerte =
                !imSortierfenster && g && (knopf == &g->cmdNeu || knopf == &g->cmdAlteWerte);
            griff.grafikSortiert =
                !imSortierfenster && g &&
                (knopf == &g->cmdSort || knopf == &g->cmdAlt1 || knopf == &g->cmdAlt2);
            griffe.push_back(std::move(griff));
        } else if (auto* option = dynamic_cast<ui::OptionButton*>(control)) {
            griffe.push_back({name, [option] { option->learnerClick(); }});
            const int schritt = wuerfle(2) == 0 ? 1 : -1;
            griffe.push_back({name + " arrow " + std::to_string(schritt),
                              [option, schritt] { option->learnerArrow(schritt); }});
        } else if (auto* box = dynamic_cast<ui::CheckBox*>(control)) {
            griffe.push_back({name, [box] { box->learnerClick(); }});
        } else if (auto* feld = dynamic_cast<ui::TextBox*>(control)) {
            const std::string text = getippt();
            const int caret = wuerfle(12);
            // The focus moves first, so whatever leaving the previous control sets off happens
            // before the edit. The caret, 0 to 11, may lie beyond the end of a short text.
            griffe.push_back({name + " typing \"" + text + "\"", [feld, text, caret] {
                                  feld->form().learnerFocus(*feld);
                                  feld->learnerEdit(text, caret);
                              }});
        }
    }
}

// An entry with entries of its own leads to a submenu, so the walk goes into it and makes no
// action for the entry itself. Usable leaves become clicks.
void Spiel::sammleMenue(const std::vector<ui::MenuEntry*>& eintraege, std::vector<Griff>& griffe) {
    for (ui::MenuEntry* eintrag : eintraege) {
        if (!eintrag->entries().empty()) {
            sammleMenue(eintrag->entries(), griffe);
            continue;
        }
        if (eintrag == &form_->menProgrammBeenden || !eintrag->isUsable())
            continue;
        Griff griff{"menu " + eintrag->name(), [eintrag] { eintrag->learnerClick(); }};
        if (eintrag == &form_->menDatenNeu) {
            const std::string antwort = antwortAufDieFrage();
            griff.name += " answering \"" + antwort.substr(0, 20) + "\"";
            griff.tue = [this, eintrag, antwort] {
                platform_.answerInputBox(antwort);
                eintrag->learnerClick();
            };
            griff.neueZeile = true;
        }
        griffe.push_back(std::move(griff));
    }
}

// Looks afresh at what can be done now. Since each visible window adds at least its Tab action,
// the list is empty only when no window is shown.
std::vector<Griff> Spiel::erreichbar() {
    std::vector<Griff> griffe;
    for (ui::Form* fenster : ui::Form::all()) {
        if (!fenster->visible())
            continue;
        sammle(*fenster, griffe);
        sammleMenue(fenster->menuBar(), griffe);
        griffe.push_back({fenster->name() + " Tab", [fenster] { fenster->learnerTab(); }});
        // Closing the sorting window ends the program and is therefore kept for beende(); any
        // other visible window may be closed.
        if (fenster != form_.get())
            griffe.push_back({fenster->name() + " closed by the window system",
                              [fenster] { fenster->learnerClose(); }});
    }
    return griffe;
}

void Spiel::beimYield() {
    if (platform_.ended())
        return;
    // A count that differs from the last one seen means a blocking yield has come since. It is
    // stored again at once, so that the same yield is not taken for a new one next time.
    const bool blockiert = platform_.blockingYields() != blockierendeGesehen_;
    blockierendeGesehen_ = platform_.blockingYields();
    // A paused animation waits for the learner, who always does something then.
    if (blockiert || wuerfle(kYieldsJeAktion) == 0)
        platform_.atYield(platform_.yields(), [this] { handle(); });
}

// Carries out one random action and checks the result, or works towards the end once the target is
// reached. From then on every call tries to end, because in the graph window the way back may be
// barred for the moment.
void Spiel::handle() {
    if (aktionen_ >= ziel_) {
        beende();
        return;
    }
    // The list must live until the function returns, because the chosen action is a reference into
    // it. A nested call builds its own.
    std::vector<Griff> griffe = erreichbar();
    fordere(!griffe.empty(), "nothing a learner could reach");
    const Griff& griff = eines(griffe);
    ++aktionen_;
    protokoll_.push_back(std::to_string(aktionen_) + ": " + griff.name);
    if (protokoll_.size() > 30)
        protokoll_.pop_front();

    // The graph window comes into being with its first bars through an action that carries no flag
    // for new values; comparing before and after catches that case.
    const bool grafikVorher = grafik() != nullptr;
    const std::size_t fragenVorher = platform_.prompts().size();
    griff.tue();
    if (platform_.ended())
        return;
    if (griff.neueZeile)
        zeileUebernommen_ = sortiert(zeile());
    if (griff.neueWerte || (!grafikVorher && grafik()))
        werteUebernommen_ = sortiert(werte());
    if (griff.grafikSortiert)
        grafikSortiert_ = true;
    // The flag for a new row would not do as a test here, since "&Ok" sets it as well without an
    // answer laid ready.
    if (griff.name.find("cmdNeu answering") != std::string::npos ||
        griff.name.find("menDatenNeu answering") != std::string::npos)
        fordere(platform_.prompts().size() == fragenVorher + 1, "the count prompt was not asked");
    pruefeJederzeit();
}

// The way out: the sorting window's "&Ende", "&Beenden" or close box; from the graph window
// first back through "&Ok", as soon as it can be pressed.
void Spiel::beende() {
    frmZahlenreigen& s = sortierfenster();
    if (s.visible()) {
        protokoll_.push_back("the end");
        switch (wuerfle(3)) {
        case 0:
            s.cmdEnde.learnerClick();
            break;
        case 1:
            s.menProgrammBeenden.learnerClick();
            break;
        default:
            s.learnerClose();
        }
        fordere(platform_.ended(), "the program went on after the end");
    } else if (grafik() && grafik()->cmdOk.isUsable()) {
        // This step does not end the program: a later handle() finds the sorting window visible
        // and ends from there. While "&Ok" cannot be pressed nothing happens, and the next call
        // tries again.
        protokoll_.push_back("back to the row to end");
        grafik()->cmdOk.learnerClick();
    }
}

std::vector<std::string> Spiel::zeile() {
    std::vector<std::string> texte;
    for (int i = 1; i <= Anzahl; ++i)
        texte.push_back(form_->lblEl(i).caption());
    return texte;
}

std::vector<std::int32_t> Spiel::werte() {
    return std::vector<std::int32_t>(grafik()->Wert.begin() + 1, grafik()->Wert.end());
}

// What holds at every moment, also in the middle of an animation.
void Spiel::pruefeJederzeit() {
    frmZahlenreigen& s = sortierfenster();
    fordere(Anzahl >= 6 && Anzahl <= 12, "the count left 6 to 12: " + std::to_string(Anzahl));
    fordere(s.lblEl.count() == Anzahl && s.txtEl.count() == Anzahl,
            "the row has other cells or boxes than its count");
    fordere(sortiert(zeile()) == zeileUebernommen_,
            "the row lost or doubled a value of those last taken over");
    for (int i = 1; i <= Anzahl; ++i)
        fordere(ui::characterCount(s.txtEl(i).text()) <= 9,
                "box " + std::to_string(i) + " holds more than 9 characters");

    frmGrafisch* g = grafik();
    fordere(!(s.visible() && g && g->visible()), "both windows are shown together");
    if (!g)
        return;
    fordere(sortiert(werte()) == werteUebernommen_,
            "the bars lost or doubled a value of the last set");
    // For example, bar 3 with the value 1000 stands at x = 60 + 105 * 2 = 270, reaches 1000 above
    // the base line and has the colour 42: 1000 * 255 / 6000 is 42.5, and nearbyint by default
    // rounds a half to the even neighbour. The positions are compared exactly, so a bar that is
    // even slightly off fails.
    for (int i = 1; i <= frmGrafisch::kBalken; ++i) {
        const ui::Line& balken = g->linEL(i);
        const std::int32_t wert = g->Wert[static_cast<std::size_t>(i)];
        const bool steht =
            balken.x1() == 60.0f + 105.0f * static_cast<float>(i - 1) &&
            balken.x2() == balken.x1() && balken.y1() == frmGrafisch::Grundlinie &&
            balken.y2() == frmGrafisch::Grundlinie - static_cast<float>(wert) &&
            balken.borderColor() == static_cast<ui::Color>(std::nearbyint(wert * 255.0 / 6000.0));
        fordere(steht, "bar " + std::to_string(i) + " does not show its value " +
                           std::to_string(wert) + " at its place");
    }
}

// What holds whenever no reaction runs: the row at its places, the controls as the mode, data
// entry and pause reactions leave them, one window shown.
void Spiel::pruefeRuhe() {
    frmZahlenreigen& s = sortierfenster();
    frmGrafisch* g = grafik();
    fordere(s.visible() != (g && g->visible()), "not exactly one window is shown");
    for (int i = 1; i <= Anzahl; ++i) {
        const std::string zelle = "cell " + std::to_string(i);
        // With the odd pitch of 1245 twips an exchange may leave a cell one twip left of it.
        const float platz = 30.0f + 1245.0f * static_cast<float>(i - 1);
        // Cell 3 belongs at 30 + 1245 * 2 = 2520, so 2520 and 2519 pass. The allowance does not
        // grow with the number of exchanges: a cell two twips off is an error.
        const float links = s.lblEl(i).left();
        fordere((links == platz || links == platz - 1) && s.lblEl(i).top() == 480.0f &&
                    s.lblEl(i).visible(),
                zelle + " is not at its place: Left " + std::to_string(s.lblEl(i).left()) +
                    ", Top " + std::to_string(s.lblEl(i).top()));
        fordere((s.txtEl(i).left() == platz || s.txtEl(i).left() == platz - 1) &&
                    s.txtEl(i).top() == s.lblEl(i).top(),
                "box " + std::to_string(i) + " does not cover its cell");
        fordere(s.txtEl(i).visible() == (s.optEingabe.value() && s.fraEingabe.visible()),
                "box " + std::to_string(i) + " is shown other than while values are typed in");
    }

    fordere(s.optNormal.value() != s.optOptimiert.value(), "not exactly one mode is selected");
    fordere(s.menDatenSortmodusNormal.checked() == s.optNormal.value() &&
                s.menDatenSortmodusOptimiert.checked() == s.optOptimiert.value(),
            "the menu's marks show another mode than the options");
    fordere(s.lblTausch.visible() == s.optOptimiert.value(),
            "the exchange panel is shown other than in the optimised mode");
    fordere(s.chkRekursiv.visible() == s.optNormal.value(),
            "the box Rekursiv is shown other than in the normal mode");
    fordere(s.chkRekursiv.value() != ui::CheckBox::Grayed, "the box Rekursiv is grey again");
    fordere(s.chkRekursiv.value() == ui::CheckBox::Unchecked || s.optNormal.value(),
            "the box Rekursiv is checked outside the normal mode");
    fordere(s.optNormal.enabled() && s.chkRekursiv.enabled() && s.menDatenSortmodus.enabled(),
            "a mode control stayed disabled after the sort");

    fordere(s.cmdNeu.enabled() && s.menDatenNeu.enabled(), "new data cannot be asked for");
    fordere(s.cmdSort.enabled() == s.menDatenSortieren.enabled(),
            "\"&Sortieren\" and its menu entry differ");
    // Between sorts a step can only start one.
    fordere(s.menDatenEinzelschritt.enabled() == s.cmdSort.enabled(),
            "\"&Einzelschritt\" is enabled other than with \"&Sortieren\"");
    // Only a sorted row has a way back into its sort.
    fordere(!(s.menDatenSchrittZurueck.enabled() && s.cmdSort.enabled()),
            "\"Schritt &zur\u00FCck\" is enabled together with \"&Sortieren\"");
    // With the start position 0, rfind can match only at the very beginning, so this tests for a
    // prefix; the caption may go on after the title.
    fordere(s.caption().rfind(frmZahlenreigen::kTitel, 0) == 0,
            "the sorting window's caption lost its name: " + s.caption());
    fordere(!(s.fraEingabe.visible() && s.cmdSort.enabled()),
            "\"&Sortieren\" is enabled while the data are chosen");
    fordere(s.cmdPause.caption() == (s.Pause ? "&Weiter" : "&Warten"),
            "the pause button names another step than the next press takes");
    fordere(s.cmdGrafisch.enabled() && s.mendatenGrafischSortieren.enabled(),
            "the way to the graph window is closed");

    if (!g)
        return;
    fordere(g->cmdNeu.enabled() && g->cmdOk.enabled(), "a graph button stayed disabled");
    fordere(g->cmdSort.enabled() == g->cmdAlt1.enabled() &&
                g->cmdSort.enabled() == g->cmdAlt2.enabled(),
            "the three sort buttons differ");
    fordere(g->caption().rfind(frmGrafisch::kTitel, 0) == 0,
            "the graph window's caption lost its name: " + g->caption());
    // The flag is set once and not cleared, so from the first finished sort on the button has to
    // be enabled at every rest.
    fordere(g->cmdAlteWerte.enabled() == grafikSortiert_,
            "\"&Alte Werte\" is enabled other than once a sort has ended");
}

void Spiel::spiele() {
    platform_.setDecimalSeparator(wuerfle(2) == 0 ? "," : ".");
    platform_.onYield([this] { beimYield(); });
    platform_.onWrite([this](const ui::Component& component, ui::Property) {
        // Ending hides the windows themselves; nothing else may change after it.
        if (platform_.ended() && component.kind() != ui::Kind::Form)
            ++schreibenNachDemEnde_;
    });
    // The answer is laid ready before the form is made, so that a count prompt during the start
    // finds one.
    const std::string antwort = antwortAufDieFrage();
    protokoll_.push_back("start answering \"" + antwort.substr(0, 20) + "\"");
    platform_.answerInputBox(antwort);
    form_ = std::make_unique<frmZahlenreigen>();
    ui::deliverLearnerEvent([this] { form_->show(); });
    zeileUebernommen_ = sortiert(zeile());

    for (long runde = 0; !platform_.ended(); ++runde) {
        // Up to the target each round makes at least one action, so 2500 rounds are enough for
        // them. The limit of twice that leaves as many again for getting back to the sorting
        // window and ending there.
        fordere(runde <= 2 * ziel_, "the game does not come to an end");
        ui::deliverLearnerEvent([this] { handle(); });
        if (platform_.ended())
            break;
        // The event has returned, so no reaction is left on the stack and the stricter checks at
        // rest apply as well.
        pruefeJederzeit();
        pruefeRuhe();
    }

    fordere(!sortierfenster().visible() && !(grafik() && grafik()->visible()),
            "a window is still shown after the end");
    fordere(schreibenNachDemEnde_ == 0,
            std::to_string(schreibenNachDemEnde_) + " properties were written after the end");
    fordere(platform_.quitRequested(), "the event loop was not told to quit");
}

class Affe : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Affe, KeepsEveryValueAndEveryControlInStepWhateverTheLearnerDoes) {
    const std::uint32_t saat = GetParam();
    Spiel spiel(saat, kAktionenJeSpiel);
    try {
        spiel.spiele();
    } catch (const std::exception& fehler) {
        FAIL() << "seed " << saat << " after " << spiel.aktionen() << " actions: " << fehler.what()
               << "\nreplay with --gtest_filter='*Affe*saat" << saat
               << "'\nlast actions:" << spiel.letzteAktionen();
    }
    // The count stops at the target, so this fails when the program ended early by some way other
    // than beende().
    EXPECT_GE(spiel.aktionen(), kAktionenJeSpiel) << "seed " << saat;
}

// Range leaves out its end, so the seeds are 1 to 8, each a game and a test of its own.
INSTANTIATE_TEST_SUITE_P(Saaten, Affe, ::testing::Range<std::uint32_t>(1, 9),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "saat" + std::to_string(info.param);
                         });

} // namespace
