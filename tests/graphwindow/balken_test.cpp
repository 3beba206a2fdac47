// The window as it opens: its look, the places of the bars, and the colour rule.
#include "grafikfenster.h"
#include "module/festerzufall.h"
#include "ui/uitest.h"

#include <cmath>
#include <gmock/gmock.h>
#include <set>

namespace {

TEST_F(Grafikfenster, OpensAsADialogWithoutControlBoxAndSixButtonsBelowThePicture) {
    frmGrafisch& g = grafik();
    EXPECT_EQ(g.caption(), "Bubblesort grafisch");
    EXPECT_FLOAT_EQ(g.clientWidth(), 10620);
    EXPECT_FLOAT_EQ(g.clientHeight(), 6735);
    EXPECT_FALSE(g.controlBox());
    EXPECT_FALSE(g.minButton());
    EXPECT_FALSE(g.maxButton());
    EXPECT_FALSE(g.leftSetByCode());
    EXPECT_FALSE(g.topSetByCode());
    EXPECT_TRUE(g.menuBar().empty());
    EXPECT_EQ(g.picAnzeige.backColor(), 0x00C0FFC0u);
    EXPECT_FLOAT_EQ(g.picAnzeige.width(), 10575);
    EXPECT_FLOAT_EQ(g.picAnzeige.height(), 6195);

    // Each button becomes one string of caption, left,top and width x height, so a failure prints
    // the whole row at once. The casts to int drop fractions of a twip.
    std::vector<std::string> zeile;
    for (const ui::CommandButton* knopf : knopfreihe())
        zeile.push_back(knopf->caption() + " " + std::to_string(int(knopf->left())) + "," +
                        std::to_string(int(knopf->top())) + " " +
                        std::to_string(int(knopf->width())) + "x" +
                        std::to_string(int(knopf->height())));
    EXPECT_THAT(zeile,
                ::testing::ElementsAre(
                    "&Neue Werte 60,6300 1155x375", "&Alte Werte 1260,6300 1155x375",
                    "Original &Bubblesort 3660,6300 1575x375", "Alternative &1 5280,6300 1575x375",
                    "Alternative &2 6900,6300 1575x375", "&Ok 9420,6300 1155x375"));
}

TEST_F(Grafikfenster, TheTabKeyWalksTheButtonsInTheOrderOfTheTable) {
    frmGrafisch& g = grafik();
    // Focus starts on cmdOk, the last stop, so six presses of Tab go round exactly once. cmdAlt2
    // comes before cmdAlt1, against their order from left to right.
    ui::deliverLearnerEvent([&] { g.learnerFocus(g.cmdOk); });
    // "&Alte Werte" cannot be reached before the first sort.
    EXPECT_THAT(uitest::tabs(g, 6), ::testing::ElementsAre("picAnzeige", "cmdNeu", "cmdSort",
                                                           "cmdAlt2", "cmdAlt1", "cmdOk"));
}

// Seven pixels are 105 twips on the fixture's screen: bar 2 stands at 60 + 105 = 165 and bar 100
// at 60 + 99 * 105 = 10455.
TEST_F(Grafikfenster, HundredBarsStandSevenPixelsApart) {
    EXPECT_EQ(grafik().linEL.count(), 100);
    EXPECT_FLOAT_EQ(grafik().linEL(1).x1(), 60);
    EXPECT_FLOAT_EQ(grafik().linEL(2).x1(), 165);
    EXPECT_FLOAT_EQ(grafik().linEL(100).x1(), 10455);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(grafik().linEL(i).borderWidth(), 5) << i;
        EXPECT_GE(grafik().Wert[i], 500) << i;
        EXPECT_LE(grafik().Wert[i], 5999) << i;
    }
    pruefeBalken();
}

struct Bildschirm {
    const char* name;
    float twipsX, twipsY;
};

// The test body builds its own window instead of using Grafikfenster, because the twips per pixel
// have to be set before the window is shown.
class GrafikfensterAufAnderemBildschirm : public ::testing::TestWithParam<Bildschirm> {};

// The gap lies along x: only the x factor counts, whatever the y factor is.
TEST_P(GrafikfensterAufAnderemBildschirm, TheGapFollowsThePixelsOfTheScreen) {
    ui::ScriptedPlatform platform;
    platform.setTwipsPerPixel(GetParam().twipsX, GetParam().twipsY);
    ui::Form sortierfenster("frmZahlenreigen");
    frmGrafisch grafik(sortierfenster);
    grafik.show();
    // With 12 twips to a pixel the gap is 84, which puts bar 2 at 144 and bar 100 at 60 + 84 * 99
    // = 8376.
    const float abstand = 7 * GetParam().twipsX;
    EXPECT_FLOAT_EQ(grafik.linEL(2).x1(), 60 + abstand);
    EXPECT_FLOAT_EQ(grafik.linEL(100).x1(), 60 + abstand * 99);
    EXPECT_FLOAT_EQ(grafik.linEL(100).x2(), grafik.linEL(100).x1());
}

// TallerPixels and WiderPixels hold the same two factors the other way round, so a gap taken from
// y would fail in both.
INSTANTIATE_TEST_SUITE_P(
    Faktoren, GrafikfensterAufAnderemBildschirm,
    ::testing::Values(Bildschirm{"Square12", 12, 12}, Bildschirm{"TallerPixels", 12, 18},
                      Bildschirm{"WiderPixels", 18, 12}, Bildschirm{"Coarse15By20", 15, 20}),
    [](const ::testing::TestParamInfo<Bildschirm>& info) { return info.param.name; });

// The values reach both ends of their range, 500 and 5999, and never 6000.
struct Randzug {
    const char* name;
    double r;
    std::int32_t wert;
    // The upper end of the bar, y2, is 6060 - wert: 500 gives 5560 and 5999 gives 61.
    float oben;
    std::uint32_t farbe;
};

// Members are built in the order of their declaration, so the platform is there before the two
// windows and outlives them. The fixture does not call show(), which leaves a test time to choose
// the draws.
class ZufallAmRand : public ::testing::TestWithParam<Randzug> {
protected:
    void pruefe(const char* wann) const {
        SCOPED_TRACE(wann);
        for (int i = 1; i <= frmGrafisch::kBalken; ++i) {
            // A wrong value ends only pruefe(), at the first bad bar; the calling test goes on.
            ASSERT_EQ(grafik.Wert[i], GetParam().wert) << "bar " << i;
            EXPECT_FLOAT_EQ(grafik.linEL(i).y2(), GetParam().oben) << "bar " << i;
            EXPECT_EQ(grafik.linEL(i).borderColor(), GetParam().farbe) << "bar " << i;
        }
    }

    FesterZufall platform;
    ui::Form sortierfenster{"frmZahlenreigen"};
    frmGrafisch grafik{sortierfenster};
};

TEST_P(ZufallAmRand, TheFirstSetAndNeueWerteDrawFromTheEndsOfTheRange) {
    // show() already draws the first set, so r must be in place before it.
    platform.r = GetParam().r;
    ui::deliverLearnerEvent([&] { grafik.show(); });
    pruefe("the first set");
    // Counting from zero leaves out the draws of the first set; the click alone must then make one
    // draw per bar.
    platform.gezogen = 0;
    ui::deliverLearnerEvent([&] { grafik.cmdNeu.learnerClick(); });
    EXPECT_EQ(platform.gezogen, 100);
    pruefe("\"&Neue Werte\"");
}

INSTANTIATE_TEST_SUITE_P(
    Brueche, ZufallAmRand,
    ::testing::Values(Randzug{"Zero", 0.0, 500, 5560, 0x15},
                      Randzug{"JustBelowOne", std::nextafter(1.0, 0.0), 5999, 61, 0xFF}),
    [](const ::testing::TestParamInfo<Randzug>& info) { return info.param.name; });

TEST_F(Grafikfenster, TheFirstSetIsSavedAsItIsMadeAndUsesTheWholeRange) {
    EXPECT_EQ(altWerte(), werte());
    EXPECT_EQ(neueSaaten(), 1);
    EXPECT_FALSE(grafik().ErsterStart);
    // Random values spread over the range, not one value a hundred times.
    const Werte erster = werte();
    // The set drops duplicates. A hundred draws from 5500 possible values hold on average about
    // 4950 / 5500 = 0.9 equal pairs, so the limit of 90 leaves wide room for chance.
    const std::set<std::int32_t> verschieden(erster.begin(), erster.end());
    EXPECT_GT(verschieden.size(), 90u);
}

struct Balkenfall {
    const char* name;
    std::int32_t wert;
    float oben;
    std::uint32_t farbe;
};

// Grafikfenster is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base class.
class BalkenFarbe : public Grafikfenster, public ::testing::WithParamInterface<Balkenfall> {};

TEST_P(BalkenFarbe, IsAsTallAsItsValueAndAsRedAsTheRuleSays) {
    Werte werte = aufsteigend();
    // Index 41 is bar 42, since werte counts from 0 and the bars count from 1.
    werte[41] = GetParam().wert;
    zeige(werte);
    const ui::Line& balken = grafik().linEL(42);
    EXPECT_FLOAT_EQ(balken.y1(), 6060);
    EXPECT_FLOAT_EQ(balken.y2(), GetParam().oben);
    EXPECT_EQ(balken.borderColor(), GetParam().farbe);
}

// The red share is value * 255 / 6000, rounded half to even: 600 gives 25.5 and becomes 26, while
// 1000 gives 42.5 and becomes 42. The step from 21 to 22 lies between 505 (21.46) and 506
// (21.505).
INSTANTIATE_TEST_SUITE_P(Werte, BalkenFarbe,
                         ::testing::Values(Balkenfall{"Smallest", 500, 5560, 0x15},
                                           Balkenfall{"Largest", 5999, 61, 0xFF},
                                           Balkenfall{"LastWith21", 505, 5555, 21},
                                           Balkenfall{"FirstWith22", 506, 5554, 22},
                                           Balkenfall{"HalfDownToEven", 600, 5460, 26},
                                           Balkenfall{"HalfUpToEven", 1000, 5060, 42},
                                           Balkenfall{"HalfAt1400", 1400, 4660, 60},
                                           Balkenfall{"LastBelowFull", 5988, 72, 254},
                                           Balkenfall{"FirstFull", 5989, 71, 255}),
                         [](const ::testing::TestParamInfo<Balkenfall>& info) {
                             return info.param.name;
                         });

TEST_F(Grafikfenster, TauschLinienExchangesHeightsAndColoursAndWaitsTenMilliseconds) {
    Werte werte = aufsteigend();
    werte[0] = 500;
    // aufsteigend() ends at 5945, which is not yet full red; 5999 gives bar 100 the colour 0xFF.
    werte[99] = 5999;
    zeige(werte);
    platform.clearSleeps();
    // yields() is a running total, so the test compares the difference, whereas the recorded
    // sleeps are cleared.
    const long yields = platform.yields();
    ui::deliverLearnerEvent([&] { grafik().TauschLinien(1, 100); });
    EXPECT_EQ(grafik().Wert[1], 5999);
    EXPECT_EQ(grafik().Wert[100], 500);
    EXPECT_FLOAT_EQ(grafik().linEL(1).y2(), 61);
    EXPECT_EQ(grafik().linEL(1).borderColor(), 0xFFu);
    EXPECT_FLOAT_EQ(grafik().linEL(100).y2(), 5560);
    EXPECT_EQ(grafik().linEL(100).borderColor(), 0x15u);
    EXPECT_FLOAT_EQ(grafik().linEL(100).x1(), 10455) << "the bars keep their places";
    EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>{10});
    EXPECT_EQ(platform.yields() - yields, 2) << "the wait's yield and one more";
}

TEST_F(Grafikfenster, TauschLinienLeavesEverythingAsItIsForAPlaceThatIsNoBar) {
    zeige(aufsteigend());
    // Each pair joins one real bar with one place outside 1 to 100, on either side of the call, so
    // checking only one of the two arguments is not enough.
    for (auto [a, b] : {std::pair{0, 1}, {100, 101}, {-5, 3}}) {
        ui::deliverLearnerEvent([&, a = a, b = b] { grafik().TauschLinien(a, b); });
        EXPECT_EQ(werte(), aufsteigend());
    }
    pruefeBalken();
}

} // namespace
