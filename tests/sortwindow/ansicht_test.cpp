// The menu "&Ansicht": the windows shown larger for a projector, in fixed steps, as far as the
// screen allows, remembered for the next start; the sort and its beat the same at every size.
#include "sort_protokoll.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kGemerkt = "Ansicht/Groesse";
constexpr double kTickMs = 15.625;

class Ansicht : public Sortierfenster {
protected:
    // Presses "&Größer" as long as it can be chosen; gives the sizes it went through.
    std::vector<int> vergroessernSoWeitEsGeht() {
        std::vector<int> groessen;
        for (int i = 0; i < 10 && form->menAnsichtGroesser.enabled(); ++i) {
            klicke(form->menAnsichtGroesser);
            groessen.push_back(platform.viewPercent());
        }
        return groessen;
    }

    std::vector<std::string> absteigend() const { return {"60", "50", "40", "30", "20", "10"}; }

    // Everything a sort of the descending row, on a new row, writes and waits, in order, with
    // what the menu "&Ansicht" does taken out.
    std::vector<std::string> sortiereAbsteigend() {
        neueDaten("6");
        klicke(form->cmdOk);
        setzeZeile(*form, absteigend());
        platform.clearSleeps();
        Protokoll protokoll(platform);
        const double beginn = platform.now();
        klicke(form->cmdSort);
        sortDauer_ = platform.now() - beginn;
        std::vector<std::string> ohneAnsicht;
        for (const std::string& eintrag : protokoll.eintraege)
            if (eintrag.rfind("menAnsicht", 0) != 0)
                ohneAnsicht.push_back(eintrag);
        return ohneAnsicht;
    }

    // How long the last sort took on the clock, in milliseconds.
    double sortDauer_ = 0;
};

TEST_F(Ansicht, StepsUpThroughEverySizeAndDownAgain) {
    platform.setScreenSize(3840, 2160);
    starte("6");
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_TRUE(form->menAnsichtGroesser.enabled());
    EXPECT_FALSE(form->menAnsichtKleiner.enabled());
    EXPECT_TRUE(form->menAnsichtNormalgroesse.enabled());

    EXPECT_THAT(vergroessernSoWeitEsGeht(), ElementsAre(125, 150, 175, 200, 250, 300));
    EXPECT_FALSE(form->menAnsichtGroesser.enabled()) << "300 % is the largest size";
    EXPECT_TRUE(form->menAnsichtKleiner.enabled());

    std::vector<int> zurueck;
    while (form->menAnsichtKleiner.enabled() && zurueck.size() < 10) {
        klicke(form->menAnsichtKleiner);
        zurueck.push_back(platform.viewPercent());
        EXPECT_TRUE(form->menAnsichtGroesser.enabled()) << zurueck.back();
    }
    EXPECT_THAT(zurueck, ElementsAre(250, 200, 175, 150, 125, 100));
    EXPECT_THAT(platform.viewPercents(),
                ElementsAre(125, 150, 175, 200, 250, 300, 250, 200, 175, 150, 125, 100));
}

TEST_F(Ansicht, NormalgroesseGoesBackAtOnce) {
    platform.setScreenSize(3840, 2160);
    starte("6");
    vergroessernSoWeitEsGeht();
    klicke(form->menAnsichtKleiner);
    ASSERT_EQ(platform.viewPercent(), 250);

    klicke(form->menAnsichtNormalgroesse);
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_TRUE(form->menAnsichtGroesser.enabled());
    EXPECT_FALSE(form->menAnsichtKleiner.enabled());
    EXPECT_EQ(platform.settings().at(kGemerkt), "100");

    // Already at the normal size: nothing to show, nothing to keep.
    const std::size_t geschrieben = platform.settingWrites().size();
    klicke(form->menAnsichtNormalgroesse);
    EXPECT_EQ(platform.settingWrites().size(), geschrieben);
    EXPECT_EQ(platform.viewPercents().back(), 100);
}

// The screen's area for windows, the cells of the row, and the largest size "&Größer" reaches:
// the graph window (708 x 449 pixels at the normal size) must fit too, though it is not open.
struct Bildschirm {
    const char* name;
    int breite, hoehe;
    const char* zellen;
    int groesste;
};

class AnsichtAufDemSchirm : public Ansicht, public ::testing::WithParamInterface<Bildschirm> {};

TEST_P(AnsichtAufDemSchirm, GroesserStopsAtTheLastSizeThatFits) {
    const Bildschirm& schirm = GetParam();
    platform.setScreenSize(schirm.breite, schirm.hoehe);
    starte(schirm.zellen);
    vergroessernSoWeitEsGeht();
    EXPECT_EQ(platform.viewPercent(), schirm.groesste);
    EXPECT_FALSE(form->menAnsichtGroesser.enabled());
    EXPECT_EQ(form->menAnsichtKleiner.enabled(), schirm.groesste > 100);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnsichtAufDemSchirm,
    ::testing::Values(
        // The graph window at 250 % would be 1129 pixels high.
        Bildschirm{"FullHdSixCells", 1920, 1080, "6", 200},
        // Twelve cells at 200 % would make the sorting window 2002 pixels wide.
        Bildschirm{"FullHdTwelveCells", 1920, 1080, "12", 175},
        Bildschirm{"UltraHdTwelveCells", 3840, 2160, "12", 300},
        // The graph window at 150 % would be 1068 pixels wide.
        Bildschirm{"XgaSixCells", 1024, 768, "6", 125},
        Bildschirm{"SvgaNothingLarger", 800, 600, "6", 100}),
    [](const auto& info) { return info.param.name; });

TEST_F(Ansicht, ALongRowShowsAtTheLargestSizeThatFitsAndTheChosenOneComesBack) {
    platform.setScreenSize(1920, 1080);
    starte("6");
    for (int i = 0; i < 4; ++i)
        klicke(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 200);
    const std::size_t geschrieben = platform.settingWrites().size();

    neueDaten("12");
    EXPECT_EQ(platform.viewPercent(), 175) << "twelve cells at 200 % are 2002 pixels wide";
    EXPECT_FALSE(form->menAnsichtGroesser.enabled());
    EXPECT_TRUE(form->menAnsichtKleiner.enabled());
    EXPECT_EQ(platform.settings().at(kGemerkt), "200") << "the chosen size is kept";
    EXPECT_EQ(platform.settingWrites().size(), geschrieben);

    neueDaten("6");
    EXPECT_EQ(platform.viewPercent(), 200);
}

TEST_F(Ansicht, TheRowDecidesWhetherTheNextSizeFits) {
    platform.setScreenSize(1920, 1080);
    starte("6");
    for (int i = 0; i < 3; ++i)
        klicke(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 175);
    EXPECT_TRUE(form->menAnsichtGroesser.enabled());

    neueDaten("12");
    EXPECT_EQ(platform.viewPercent(), 175);
    EXPECT_FALSE(form->menAnsichtGroesser.enabled());

    neueDaten("6");
    EXPECT_TRUE(form->menAnsichtGroesser.enabled());
}

TEST_F(Ansicht, EachChangeIsKeptForTheNextStart) {
    platform.setScreenSize(3840, 2160);
    starte("6");
    EXPECT_THAT(platform.settingWrites(), IsEmpty()) << "the start writes nothing";
    klicke(form->menAnsichtGroesser);
    klicke(form->menAnsichtGroesser);
    klicke(form->menAnsichtKleiner);
    EXPECT_THAT(platform.settingWrites(),
                ElementsAre(std::pair<std::string, std::string>{kGemerkt, "125"},
                            std::pair<std::string, std::string>{kGemerkt, "150"},
                            std::pair<std::string, std::string>{kGemerkt, "125"}));
}

// What the earlier run kept, the screen, and the size the windows come up at.
struct Gemerkt {
    const char* name;
    const char* wert;
    int breite, hoehe;
    int groesse;
};

class AnsichtBeimStart : public Ansicht, public ::testing::WithParamInterface<Gemerkt> {};

TEST_P(AnsichtBeimStart, ComesAtTheKeptSizeBeforeTheWindowShows) {
    const Gemerkt& fall = GetParam();
    platform.setScreenSize(fall.breite, fall.hoehe);
    platform.keepFromAnEarlierRun(kGemerkt, fall.wert);
    form = std::make_unique<frmZahlenreigen>();
    int beimErstenZeigen = 0;
    const frmZahlenreigen& fenster = *form;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (&component == &fenster && property == ui::Property::Visible && fenster.visible() &&
            beimErstenZeigen == 0)
            beimErstenZeigen = platform.viewPercent();
    });
    platform.answerInputBox("6");
    ui::deliverLearnerEvent([&] { form->show(); });
    platform.onWrite(nullptr);

    EXPECT_EQ(beimErstenZeigen, fall.groesse);
    EXPECT_EQ(platform.viewPercent(), fall.groesse);
    EXPECT_EQ(form->menAnsichtKleiner.enabled(), fall.groesse > 100);
    EXPECT_THAT(platform.settingWrites(), IsEmpty());
    EXPECT_EQ(platform.settings().at(kGemerkt), fall.wert) << "kept as it was";
}

INSTANTIATE_TEST_SUITE_P(Kept, AnsichtBeimStart,
                         ::testing::Values(Gemerkt{"OneOfTheSizes", "150", 1920, 1080, 150},
                                           Gemerkt{"TheLargest", "300", 3840, 2160, 300},
                                           // From a larger screen: as large as this one allows.
                                           Gemerkt{"TooLargeForThisScreen", "300", 1920, 1080, 200},
                                           Gemerkt{"NoSizeOfTheMenu", "130", 1920, 1080, 100},
                                           Gemerkt{"NoNumber", "gross", 1920, 1080, 100},
                                           Gemerkt{"ANumberAndMore", "150%", 1920, 1080, 100},
                                           Gemerkt{"Nothing", "", 1920, 1080, 100}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Ansicht, TheFirstStartIsAtTheNormalSize) {
    starte("6");
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_THAT(platform.viewPercents(), IsEmpty());
    EXPECT_THAT(platform.settingWrites(), IsEmpty());
}

TEST_F(Ansicht, TheSortWritesAndWaitsTheSameAtTwoHundredPercent) {
    starte("6");
    const std::vector<std::string> normal = sortiereAbsteigend();

    for (int i = 0; i < 4; ++i)
        klicke(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 200);
    const std::vector<std::string> gross = sortiereAbsteigend();

    EXPECT_EQ(gross, normal);
    // 1845 ticks, 28.83 s, as at the normal size; a slide of the marker by one cell takes its
    // 28 ticks.
    EXPECT_EQ(std::count(gross.begin(), gross.end(), "sleep 1"), 1740);
    EXPECT_EQ(sortDauer_, 1845 * kTickMs);
    EXPECT_THAT(Protokoll::zusammengefasst(gross),
                ::testing::Contains("lblVergleich.Left 30..1275 (28 steps)"));
}

TEST_F(Ansicht, AChangeOfSizeWhileTheSortRunsKeepsTheSortExact) {
    starte("6");
    const std::vector<std::string> ohneWechsel = sortiereAbsteigend();
    const std::vector<float> plaetze = zellenLinks();

    const frmZahlenreigen& f = *form;
    // While the marker slides down, and while it slides to the right.
    platform.when(
        [&f] {
            return f.lblVergleich.visible() && f.lblVergleich.top() > 600 &&
                   f.lblVergleich.top() < 700;
        },
        [this] { form->menAnsichtGroesser.learnerClick(); });
    platform.when(
        [&f] {
            return f.lblVergleich.top() == 870 && f.lblVergleich.left() > 500 &&
                   f.lblVergleich.left() < 1000;
        },
        [this] {
            form->menAnsichtGroesser.learnerClick();
            form->menAnsichtKleiner.learnerClick();
        });
    const std::vector<std::string> mitWechsel = sortiereAbsteigend();

    EXPECT_THAT(platform.viewPercents(), ElementsAre(125, 150, 125));
    EXPECT_EQ(mitWechsel, ohneWechsel);
    EXPECT_EQ(sortDauer_, 1845 * kTickMs);
    EXPECT_THAT(beschriftungen(), ElementsAre("10", "20", "30", "40", "50", "60"));
    EXPECT_EQ(zellenLinks(), plaetze);
}

} // namespace
