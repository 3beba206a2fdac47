// The end of the program at any moment: from "&Ende", "&Beenden" or the close box, in the
// middle of a sort, while paused, while the manual is open.
#include "module/modzahlenreigen.h"
#include "sortierfenster.h"

#include <gmock/gmock.h>
#include <ostream>

using ::testing::IsEmpty;

namespace {

// The numeric values matter: endpunkte() makes a Weg by casting 0, 1 or 2, and name() uses the
// value as an array index. A new or moved enumerator needs both adapted.
enum class Weg { Knopf, Menue, Schliessfeld };

// Where the end comes, as a fraction of the yields of the whole sort.
constexpr double kAnteile[] = {0.0, 0.07, 0.19, 0.33, 0.5, 0.61, 0.78, 0.9, 1.0};

struct Endpunkt {
    Modus modus;
    Tempo tempo;
    double anteil;
    Weg weg;
};

// Indexes the three tables by enumerator value, so each must follow the order of its enum: Menue
// is 1 and gives "Beenden". The percentage is cut to a whole number, and the result must be unique
// within the suite, because GoogleTest rejects duplicate test names.
std::string name(const Endpunkt& p) {
    const char* modi[] = {"Normal", "Rekursiv", "Optimiert"};
    const char* tempi[] = {"Schnell", "Langsam"};
    const char* wege[] = {"Ende", "Beenden", "CloseBox"};
    return std::string(modi[static_cast<int>(p.modus)]) + tempi[static_cast<int>(p.tempo)] + "At" +
           std::to_string(static_cast<int>(p.anteil * 100)) + "Percent" +
           wege[static_cast<int>(p.weg)];
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Endpunkt.
void PrintTo(const Endpunkt& p, std::ostream* out) {
    *out << name(p);
}

// Three modes, two speeds and nine fractions give 54 points. The ways take turns, and as nine is a
// multiple of three, a fraction keeps its way in every mode and speed: 0.0 gets Knopf, 0.07 Menue,
// 0.19 Schliessfeld.
std::vector<Endpunkt> endpunkte() {
    std::vector<Endpunkt> punkte;
    int i = 0;
    for (Modus modus : {Modus::Normal, Modus::Rekursiv, Modus::Optimiert})
        for (Tempo tempo : {Tempo::Schnell, Tempo::Langsam})
            for (double anteil : kAnteile)
                punkte.push_back({modus, tempo, anteil, static_cast<Weg>(i++ % 3)});
    return punkte;
}

} // namespace

class ProgramEnd : public Sortierfenster {
protected:
    void SetUp() override {
        starte("12");
        platform.onWrite([this](const ui::Component& component, ui::Property) {
            // Ending hides the windows, then tells the event loop to quit: from then on nothing.
            if (platform.quitRequested())
                nachDemEnde.push_back(component.displayName());
        });
    }
    // The callback holds `this`, and nachDemEnde is destroyed before the base class part, so the
    // callback is removed before a late write could reach a dead vector.
    void TearDown() override { platform.onWrite(nullptr); }

    void beende(Weg weg) {
        switch (weg) {
        case Weg::Knopf:
            form->cmdEnde.learnerClick();
            break;
        case Weg::Menue:
            form->menProgrammBeenden.learnerClick();
            break;
        case Weg::Schliessfeld:
            form->learnerClose();
            break;
        }
    }

    void erwarteBeendet() {
        EXPECT_TRUE(platform.ended());
        EXPECT_TRUE(platform.quitRequested());
        EXPECT_FALSE(form->visible());
        EXPECT_THAT(nachDemEnde, IsEmpty());
        // The end arrives as an event inside the sort's own click; depth 0 shows that both have
        // returned.
        EXPECT_EQ(ui::learnerEventDepth(), 0);
        // Nothing reacts any more.
        klicke(form->cmdSort);
        klicke(form->menHilfeInhalt);
        // The first check covers writes made while the sort unwound, this one covers writes caused
        // by the two clicks on the ended window.
        EXPECT_THAT(nachDemEnde, IsEmpty());
    }

    std::vector<std::string> nachDemEnde;
};

class EndingMidSort : public ProgramEnd, public ::testing::WithParamInterface<Endpunkt> {};

TEST_P(EndingMidSort, AbandonsTheAnimationWhereItStands) {
    const Endpunkt& p = GetParam();
    richteEin(p.modus, p.tempo);

    // How many yields the whole sort of this row takes, measured on a twin of the row.
    long gesamt = 0;
    {
        const auto zeile = beschriftungen();
        const long vorher = platform.yields();
        klicke(form->cmdSort);
        gesamt = platform.yields() - vorher;
        // New data make the row sortable again but replace its numbers, so the saved captions are
        // written back below. Other numbers could take another count of yields and shift the
        // fractions.
        neueDaten("12");
        klicke(form->cmdOk);
        for (int i = 1; i <= 12; ++i)
            form->lblEl(i).setCaption(zeile[static_cast<std::size_t>(i - 1)]);
    }
    ASSERT_GT(gesamt, 100);

    // The product is cut to a whole yield, and 0.0 is raised to 1, the first yield of the sort.
    // With gesamt at 1001, 0.5 gives 500 and 1.0 gives 1001, the last one.
    const long amEnde = std::max(1L, static_cast<long>(p.anteil * static_cast<double>(gesamt)));
    std::vector<std::string> zeileBeimEnde;
    // The yield count has already run through the measuring sort, so the target is added to the
    // current count. The row is read before the end is triggered, to show later that no exchange
    // followed.
    platform.atYield(platform.yields() + amEnde, [&] {
        zeileBeimEnde = beschriftungen();
        beende(p.weg);
    });
    klicke(form->cmdSort);

    erwarteBeendet();
    EXPECT_EQ(beschriftungen(), zeileBeimEnde);
    // Holds even for the fraction 1.0: the last yield must still come before the text of a
    // completed sort.
    EXPECT_NE(form->lblInfo.caption(), "Sortieren beendet");
}

INSTANTIATE_TEST_SUITE_P(AcrossTheSort, EndingMidSort, ::testing::ValuesIn(endpunkte()),
                         [](const auto& info) { return name(info.param); });

TEST_F(ProgramEnd, WhilePausedEndsWithoutGoingOn) {
    platform.atYield(platform.yields() + 150, [this] { form->cmdPause.learnerClick(); });
    // While paused, time runs on to the next action: the end.
    platform.atYield(platform.yields() + 100'000, [this] { form->cmdEnde.learnerClick(); });
    klicke(form->cmdSort);
    EXPECT_TRUE(form->Pause);
    // Shows that the sort really stood waiting when the end came, and was not ended while running.
    EXPECT_GT(platform.blockingYields(), 0);
    erwarteBeendet();
}

class EndingFromAStep : public ProgramEnd, public ::testing::WithParamInterface<Weg> {};

TEST_P(EndingFromAStep, EndsAtOnceWithoutGoingOnToTheNextPausePoint) {
    // Halted by "&Einzelschritt" at the first pause point, then at the second, then the end.
    platform.atYield(platform.yields() + 100'000,
                     [this] { form->menDatenEinzelschritt.learnerClick(); });
    // Both offsets count from before the start. The click below halts at the first pause point,
    // the step at 100'000 goes on to the second, and the end meets the sort there.
    platform.atYield(platform.yields() + 200'000, [this] { beende(GetParam()); });
    klicke(form->menDatenEinzelschritt);
    // A third blocking wait would mean that the end had let the sort run on to another pause
    // point.
    EXPECT_EQ(platform.blockingYields(), 2);
    EXPECT_TRUE(form->Pause);
    erwarteBeendet();
    EXPECT_NE(form->lblInfo.caption(), "Sortieren beendet");
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingFromAStep,
                         ::testing::Values(Weg::Knopf, Weg::Menue, Weg::Schliessfeld),
                         [](const auto& info) {
                             return std::string(info.param == Weg::Knopf   ? "Ende"
                                                : info.param == Weg::Menue ? "Beenden"
                                                                           : "CloseBox");
                         });

TEST_F(ProgramEnd, WhileTheManualIsOpenInTheMiddleOfASort) {
    platform.atYield(platform.yields() + 100, [this] { form->menHilfeInhalt.learnerClick(); });
    platform.atYield(platform.yields() + 300, [this] { form->menProgrammBeenden.learnerClick(); });
    klicke(form->cmdSort);
    EXPECT_EQ(platform.helpCalls().size(), 1u);
    erwarteBeendet();
}

TEST_F(ProgramEnd, OutsideASortFromEachWay) {
    for (Weg weg : {Weg::Knopf, Weg::Menue, Weg::Schliessfeld}) {
        // An ended program cannot serve for the next way, so each round gets its own platform and
        // window. The platform is declared first and therefore outlives the window.
        ui::ScriptedPlatform eigene;
        nachDemEnde.clear();
        eigene.onWrite([&](const ui::Component& component, ui::Property) {
            if (eigene.quitRequested())
                nachDemEnde.push_back(component.displayName());
        });
        // Queued before the window is shown, so that the question for the count finds its answer
        // waiting.
        eigene.answerInputBox("6");
        frmZahlenreigen fenster;
        ui::deliverLearnerEvent([&] { fenster.show(); });
        ui::deliverLearnerEvent([&] {
            switch (weg) {
            case Weg::Knopf:
                fenster.cmdEnde.learnerClick();
                break;
            case Weg::Menue:
                fenster.menProgrammBeenden.learnerClick();
                break;
            case Weg::Schliessfeld:
                fenster.learnerClose();
                break;
            }
        });
        EXPECT_TRUE(eigene.ended());
        EXPECT_TRUE(eigene.quitRequested());
        EXPECT_FALSE(fenster.visible());
        EXPECT_THAT(nachDemEnde, IsEmpty());
    }
}
