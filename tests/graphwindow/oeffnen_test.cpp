// The way in from the sorting window and back, closing by the window system, and a graph
// sort nested inside the row's animation.
#include "grafikfenster.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

class Oeffnen : public Sortierfenster {
protected:
    void SetUp() override { starte("6"); }
    frmGrafisch* grafik() const { return form->Grafikfenster.get(); }
};

struct Weg {
    const char* name;
    bool menue;
};

class Hinein : public Oeffnen, public ::testing::WithParamInterface<Weg> {};

TEST_P(Hinein, HidesTheSortingWindowAndShowsTheGraphWindowLoaded) {
    ASSERT_EQ(grafik(), nullptr) << "made on its first showing";
    if (GetParam().menue)
        klicke(form->mendatenGrafischSortieren);
    else
        klicke(form->cmdGrafisch);
    EXPECT_FALSE(form->visible());
    ASSERT_NE(grafik(), nullptr);
    EXPECT_TRUE(grafik()->visible());
    EXPECT_TRUE(grafik()->loaded());
    EXPECT_EQ(grafik()->linEL.count(), 100);

    klicke(grafik()->cmdOk);
    EXPECT_FALSE(grafik()->visible());
    EXPECT_TRUE(form->visible());
}

// The two windows are never shown together, not even for a moment between two writes.
TEST_P(Hinein, HidesTheSortingWindowBeforeTheGraphWindowShowsAndBackTheOtherWayRound) {
    std::vector<std::string> sichtbar;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property != ui::Property::Visible)
            return;
        if (const auto* fenster = dynamic_cast<const ui::Form*>(&component))
            sichtbar.push_back(fenster->name() + (fenster->visible() ? " shown" : " hidden"));
    });
    auto hinein = [&] {
        if (GetParam().menue)
            klicke(form->mendatenGrafischSortieren);
        else
            klicke(form->cmdGrafisch);
    };
    hinein();
    klicke(grafik()->cmdOk);
    hinein();
    EXPECT_THAT(sichtbar, ::testing::ElementsAre("frmZahlenreigen hidden", "frmGrafisch shown",
                                                 "frmGrafisch hidden", "frmZahlenreigen shown",
                                                 "frmZahlenreigen hidden", "frmGrafisch shown"));
}

// As on the classic desktop: the first showing puts the focus on "&Ok", the first control of
// the focus order, so that Space takes the learner back; later showings keep the last focus.
TEST_P(Hinein, TheFirstShowingGivesOkTheFocusAndLaterShowingsKeepTheLast) {
    if (GetParam().menue)
        klicke(form->mendatenGrafischSortieren);
    else
        klicke(form->cmdGrafisch);
    EXPECT_EQ(grafik()->activeControl(), &grafik()->cmdOk);
    ui::deliverLearnerEvent([&] { grafik()->learnerFocus(grafik()->cmdNeu); });
    klicke(grafik()->cmdOk);
    klicke(form->cmdGrafisch);
    EXPECT_EQ(grafik()->activeControl(), &grafik()->cmdNeu);
}

INSTANTIATE_TEST_SUITE_P(Wege, Hinein,
                         ::testing::Values(Weg{"GrafischeDemo", false},
                                           Weg{"GrafischSortieren", true}),
                         [](const ::testing::TestParamInfo<Weg>& info) { return info.param.name; });

class Schliessen : public Grafikfenster {};

TEST_F(Schliessen, TheWindowSystemsCloseActsAsOk) {
    const Werte vorher = werte();
    ui::deliverLearnerEvent([&] { grafik().learnerClose(); });
    EXPECT_FALSE(grafik().visible());
    EXPECT_TRUE(form->visible());
    EXPECT_FALSE(platform.ended());
    oeffne();
    EXPECT_EQ(werte(), vorher);
}

TEST_F(Schliessen, IsIgnoredWhileASortRuns) {
    const Werte vorher = werte();
    bool offen = false;
    platform.atYield(platform.yields() + 4, [&] {
        grafik().learnerClose();
        offen = grafik().visible() && !form->visible();
    });
    klicke(grafik().cmdAlt2);
    EXPECT_TRUE(offen);
    EXPECT_TRUE(std::is_sorted(grafik().Wert.begin() + 1, grafik().Wert.end()));
    EXPECT_EQ(tausche(), inversionen(vorher)) << "the sort ran to its end";
    EXPECT_TRUE(grafik().visible());
    EXPECT_TRUE(grafik().cmdOk.enabled());
}

// Which window each property write went to, one letter per run of writes: "S" for the
// sorting window, "G" for the graph window.
class Verschachtelt : public Oeffnen {
protected:
    void SetUp() override {
        Oeffnen::SetUp();
        platform.onWrite([this](const ui::Component& c, ui::Property) {
            const char wer = fensterVon(c) == form.get() ? 'S' : 'G';
            if (verlauf.empty() || verlauf.back() != wer)
                verlauf += wer;
            if (platform.ended())
                nachDemEnde.push_back(c.displayName());
        });
    }
    void TearDown() override { platform.onWrite(nullptr); }

    // Opens the graph window at the 3rd yield of the row's sort and starts its plain sort at
    // the 10th, on a strictly descending set.
    void grafikSortInDerZeile() {
        platform.atYield(3, [this] { form->cmdGrafisch.learnerClick(); });
        platform.atYield(10, [this] {
            for (int i = 1; i <= 100; ++i)
                grafik()->AltWert[i] = 6000 - i;
            grafik()->cmdAlteWerte.setValue(true);
            grafikSortiert = true;
            grafik()->cmdSort.learnerClick();
            zeileNachGrafik = form->lblInfo.caption();
        });
    }

    bool zeileSortiert() const { return form->lblInfo.caption() == "Sortieren beendet"; }

    static const ui::Form* fensterVon(const ui::Component& c) {
        if (const auto* control = dynamic_cast<const ui::Control*>(&c))
            return &control->form();
        if (const auto* eintrag = dynamic_cast<const ui::MenuEntry*>(&c))
            return &eintrag->form();
        return dynamic_cast<const ui::Form*>(&c);
    }

    std::string verlauf;
    std::vector<std::string> nachDemEnde;
    bool grafikSortiert = false;
    std::string zeileNachGrafik;
};

TEST_F(Verschachtelt, AGraphSortStartedInAYieldOfTheRowsSortEndsBeforeTheRowGoesOn) {
    grafikSortInDerZeile();
    bool zeileLiefBeiOk = false;
    platform.when([this] { return grafikSortiert && grafik()->cmdOk.enabled(); },
                  [&] {
                      zeileLiefBeiOk = !zeileSortiert();
                      grafik()->cmdOk.learnerClick();
                  });
    klicke(form->cmdSort);

    ASSERT_TRUE(grafikSortiert);
    // The row's sort, the graph window's load, the row again, the whole graph sort and then
    // the rest of the row.
    EXPECT_EQ(verlauf, "SGSGS");
    EXPECT_NE(zeileNachGrafik, "Sortieren beendet");
    EXPECT_TRUE(std::is_sorted(grafik()->Wert.begin() + 1, grafik()->Wert.end()));
    EXPECT_TRUE(zeileLiefBeiOk) << "\"&Ok\" came back to a row still being sorted";
    EXPECT_TRUE(form->visible());
    EXPECT_FALSE(grafik()->visible());
    EXPECT_TRUE(zeileSortiert());
}

TEST_F(Verschachtelt, TheSortingWindowComesBackWithSortierenBeendetIfItsSortEndedMeanwhile) {
    // The menu entry is as usable during the row's sort as the button.
    platform.atYield(3, [this] { form->mendatenGrafischSortieren.learnerClick(); });
    klicke(form->cmdSort);
    ASSERT_NE(grafik(), nullptr);
    EXPECT_FALSE(form->visible()) << "the row was sorted to its end in the hidden window";
    EXPECT_TRUE(zeileSortiert());
    klicke(grafik()->cmdOk);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    const std::vector<std::string> zeile = beschriftungen();
    EXPECT_TRUE(std::is_sorted(zeile.begin(), zeile.end())) << "five-digit numbers, in order";
}

TEST_F(Verschachtelt, EndingTheProgramInsideTheNestedGraphSortUnwindsBoth) {
    grafikSortInDerZeile();
    platform.when([this] { return grafikSortiert && platform.sleeps().size() > 200; },
                  [] { ui::platform().endProgram(); });
    klicke(form->cmdSort);

    EXPECT_TRUE(platform.ended());
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_FALSE(form->visible());
    EXPECT_FALSE(grafik()->visible());
    EXPECT_FALSE(grafik()->cmdOk.enabled()) << "the graph sort never reached its end";
    EXPECT_TRUE(zeileNachGrafik.empty()) << "nor the yield it was nested in";
    EXPECT_FALSE(zeileSortiert());
    EXPECT_THAT(nachDemEnde, ::testing::ElementsAre("frmGrafisch"))
        << "nothing but the hiding of the graph window";
}

} // namespace
