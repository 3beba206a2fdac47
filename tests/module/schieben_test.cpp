#include "module/bewegungsbuehne.h"
#include "rownames.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <limits>
#include <optional>
#include <string>

namespace {

using modZahlenreigen::NachLinks;
using modZahlenreigen::NachRechts;
using modZahlenreigen::NachUnten;
using ::testing::ElementsAreArray;
using ui::Property;

std::vector<float> reihe(float von, float schritt, int anzahl) {
    std::vector<float> result;
    for (int i = 0; i < anzahl; ++i)
        result.push_back(von + schritt * static_cast<float>(i));
    return result;
}

struct Rutsche {
    std::string name;
    void (*prozedur)(ui::Control&);
    Property property;
    float start;
    std::vector<float> schritte;  // positions of the loop, one wait after each
    std::optional<float> endlage; // the placement after the loop
};

class Schieben : public Bewegungsbuehne, public ::testing::WithParamInterface<Rutsche> {};

TEST_P(Schieben, SetztJedeSchrittpositionUndWartetDanachEineMillisekunde) {
    const Rutsche& r = GetParam();
    if (r.property == Property::Left)
        erstes.setLeft(r.start);
    else
        erstes.setTop(r.start);
    geschrieben.clear();

    r.prozedur(erstes);

    std::vector<float> erwartet = r.schritte;
    if (r.endlage)
        erwartet.push_back(*r.endlage);
    EXPECT_THAT(werte(erstes, r.property), ElementsAreArray(erwartet));
    // Nothing else is touched: no other property, no other label.
    EXPECT_EQ(geschrieben.size(), erwartet.size());

    EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>(r.schritte.size(), 1));
    EXPECT_EQ(platform.yields(), static_cast<long>(r.schritte.size()));
    // Step i is written after i waits, each a sleep and then a yield; the final placement after
    // the last of them.
    for (std::size_t i = 0; i < geschrieben.size(); ++i) {
        EXPECT_EQ(geschrieben[i].sleepsDavor, i) << "write " << i;
        EXPECT_EQ(geschrieben[i].yieldsDavor, static_cast<long>(i)) << "write " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bemessungsbeispiele, Schieben,
    ::testing::Values(
        Rutsche{"NachRechtsVon60", NachRechts, Property::Left, 60, reihe(60, 45, 28), 1305},
        Rutsche{"NachLinksVon1305", NachLinks, Property::Left, 1305, reihe(1305, -45, 28), 60},
        Rutsche{"NachUntenVon480", NachUnten, Property::Top, 480, reihe(480, 15, 27), std::nullopt},
        // The start is rounded halves to even before the first step.
        Rutsche{"NachRechtsVon60Komma5", NachRechts, Property::Left, 60.5f, reihe(60, 45, 28),
                1305},
        Rutsche{"NachRechtsVon61Komma5", NachRechts, Property::Left, 61.5f, reihe(62, 45, 28),
                1307},
        Rutsche{"NachLinksVon1305Komma5", NachLinks, Property::Left, 1305.5f, reihe(1306, -45, 28),
                61},
        Rutsche{"NachUntenVon480Komma5", NachUnten, Property::Top, 480.5f, reihe(480, 15, 27),
                std::nullopt}),
    [](const auto& info) { return info.param.name; });

// A pitch that is no whole multiple of the step: the horizontal slides still end one pitch
// away, the vertical one stays at its last step short of the target.
TEST_F(Bewegungsbuehne, NachRechtsEndetGenauEinenAbstandWeiterAuchZwischenDenSchritten) {
    modZahlenreigen::SchrittX = 100;
    NachRechts(erstes);
    EXPECT_THAT(werte(erstes, Property::Left), ElementsAreArray({60.f, 105.f, 150.f, 160.f}));
}

TEST_F(Bewegungsbuehne, NachLinksEndetGenauEinenAbstandZurueckAuchZwischenDenSchritten) {
    modZahlenreigen::SchrittX = 100;
    NachLinks(zweites);
    EXPECT_THAT(werte(zweites, Property::Left), ElementsAreArray({1305.f, 1260.f, 1215.f, 1205.f}));
}

TEST_F(Bewegungsbuehne, NachUntenBleibtBeimLetztenSchrittVorDemZiel) {
    modZahlenreigen::SchrittY = 40;
    NachUnten(erstes);
    EXPECT_THAT(werte(erstes, Property::Top), ElementsAreArray({480.f, 495.f, 510.f}));
}

// The step is three pixels (one for NachUnten) rounded halves to even to whole twips.
struct Bildschirm {
    float twipsX, twipsY;
    float rechts, links, unten; // the second position each slide sets
};

class SchrittAusDenTwipsProPixel : public Bewegungsbuehne,
                                   public ::testing::WithParamInterface<Bildschirm> {};

TEST_P(SchrittAusDenTwipsProPixel, RundetDenSchrittAufGanzeTwips) {
    const Bildschirm& b = GetParam();
    platform.setTwipsPerPixel(b.twipsX, b.twipsY);
    NachRechts(erstes);
    NachLinks(zweites);
    NachUnten(erstes);
    EXPECT_EQ(werte(erstes, Property::Left).at(1), b.rechts);
    EXPECT_EQ(werte(zweites, Property::Left).at(1), b.links);
    EXPECT_EQ(werte(erstes, Property::Top).at(1), b.unten);
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, SchrittAusDenTwipsProPixel,
                         ::testing::Values(Bildschirm{12, 12, 96, 1269, 492},
                                           Bildschirm{7.5f, 7.5f, 82, 1283, 488},
                                           Bildschirm{12.5f, 12.5f, 98, 1267, 492},
                                           Bildschirm{20, 8.5f, 120, 1245, 488}),
                         [](const ::testing::TestParamInfo<Bildschirm>& info) {
                             return zrtest::rowName({"X", zrtest::rowName(info.param.twipsX), "_Y",
                                                     zrtest::rowName(info.param.twipsY)});
                         });

// A screen measure that rounds the step to nothing must not leave the slide hanging.
TEST_F(Bewegungsbuehne, EinSchrittVonNullTwipsKriechtUmJeEinenTwip) {
    platform.setTwipsPerPixel(0, 0);
    modZahlenreigen::SchrittX = 5;
    modZahlenreigen::SchrittY = 3;
    NachRechts(erstes);
    NachLinks(zweites);
    NachUnten(erstes);
    EXPECT_THAT(werte(erstes, Property::Left),
                ElementsAreArray({60.f, 61.f, 62.f, 63.f, 64.f, 65.f, 65.f}));
    EXPECT_THAT(werte(zweites, Property::Left),
                ElementsAreArray({1305.f, 1304.f, 1303.f, 1302.f, 1301.f, 1300.f, 1300.f}));
    EXPECT_THAT(werte(erstes, Property::Top), ElementsAreArray({480.f, 481.f, 482.f, 483.f}));
}

TEST_F(Bewegungsbuehne, EinLabelWeitAusserhalbDesBildschirmsRutschtOhneUeberlauf) {
    erstes.setLeft(3e9f);
    geschrieben.clear();
    NachRechts(erstes);
    const auto links = werte(erstes, Property::Left);
    ASSERT_EQ(links.size(), 29u);
    constexpr double start = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(links.front(), static_cast<float>(start));
    EXPECT_EQ(links.back(), static_cast<float>(start + 1245));
}

TEST_F(Bewegungsbuehne, ProgrammendeImSchrittBeendetDieBewegungSofort) {
    platform.atYield(3, [this] { platform.endProgram(); });
    EXPECT_THROW(NachRechts(erstes), ui::ProgramEnded);
    EXPECT_THAT(werte(erstes, Property::Left), ElementsAreArray({60.f, 105.f, 150.f}));
}

} // namespace
