#include "module/bewegungsbuehne.h"
#include "rownames.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <string>

namespace {

using modZahlenreigen::Drehtausch;
using ui::Property;

class Drehung : public Bewegungsbuehne {
protected:
    // Where both labels stand after one step of the turn.
    struct Stand {
        float zweitesLinks, zweitesOben, erstesLinks, erstesOben;
    };

    // One step is four writes: the second label's Left and Top, then the first label's.
    std::vector<Stand> schritte() const {
        std::vector<Stand> result;
        for (std::size_t i = 0; i + 3 < geschrieben.size(); i += 4) {
            EXPECT_EQ(geschrieben[i].label, &zweites);
            EXPECT_EQ(geschrieben[i].property, Property::Left);
            EXPECT_EQ(geschrieben[i + 1].label, &zweites);
            EXPECT_EQ(geschrieben[i + 1].property, Property::Top);
            EXPECT_EQ(geschrieben[i + 2].label, &erstes);
            EXPECT_EQ(geschrieben[i + 2].property, Property::Left);
            EXPECT_EQ(geschrieben[i + 3].label, &erstes);
            EXPECT_EQ(geschrieben[i + 3].property, Property::Top);
            result.push_back({geschrieben[i].wert, geschrieben[i + 1].wert, geschrieben[i + 2].wert,
                              geschrieben[i + 3].wert});
        }
        EXPECT_EQ(geschrieben.size() % 4, 0u);
        return result;
    }
};

void erwarteStand(const std::vector<float>& ist, const std::vector<float>& soll,
                  const std::string& wo) {
    EXPECT_EQ(ist, soll) << wo;
}

TEST_F(Drehung, BemessungsbeispielAnDenEndenUndInDerMitte) {
    Drehtausch(erstes, zweites);
    const auto s = schritte();
    ASSERT_EQ(s.size(), 61u);
    // M = 682, R = 622, vertical half-axis 0.75 * 390 = 292.5; the ends exact to the twip.
    erwarteStand({s[0].zweitesLinks, s[0].zweitesOben, s[0].erstesLinks, s[0].erstesOben},
                 {1304, 480, 60, 480}, "w = 0");
    erwarteStand({s[30].zweitesLinks, s[30].zweitesOben, s[30].erstesLinks, s[30].erstesOben},
                 {682, 772.5f, 682, 187.5f}, "w = 90");
    erwarteStand({s[60].zweitesLinks, s[60].zweitesOben, s[60].erstesLinks, s[60].erstesOben},
                 {60, 480, 1304, 480}, "w = 180");
    // No final placement: the labels stay where the last step put them.
    EXPECT_EQ(zweites.left(), 60);
    EXPECT_EQ(erstes.left(), 1304);
}

TEST_F(Drehung, DasZweiteLaeuftUnterDerReiheNachLinksDasErsteDarueberNachRechts) {
    Drehtausch(erstes, zweites);
    const auto s = schritte();
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_GE(s[i].zweitesOben, 480);
        EXPECT_LE(s[i].erstesOben, 480);
        // Half a turn apart: mirrored about the midpoint.
        EXPECT_NEAR(s[i].zweitesLinks + s[i].erstesLinks, 2 * 682, 1e-3);
        EXPECT_NEAR(s[i].zweitesOben + s[i].erstesOben, 2 * 480, 1e-3);
        if (i > 0) {
            EXPECT_LT(s[i].zweitesLinks, s[i - 1].zweitesLinks);
            EXPECT_GT(s[i].erstesLinks, s[i - 1].erstesLinks);
        }
    }
}

// Every step waits one millisecond and then yields once more.
TEST_F(Drehung, JederSchrittWartetEineMillisekundeUndGibtZweimalAb) {
    Drehtausch(erstes, zweites);
    ASSERT_EQ(geschrieben.size(), 61u * 4);
    for (std::size_t i = 0; i < geschrieben.size(); ++i) {
        const std::size_t schritt = i / 4;
        EXPECT_EQ(geschrieben[i].sleepsDavor, schritt) << "write " << i;
        EXPECT_EQ(geschrieben[i].yieldsDavor, static_cast<long>(2 * schritt)) << "write " << i;
    }
    EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>(61, 1));
    EXPECT_EQ(platform.yields(), 2 * 61);
}

struct Winkel {
    std::int32_t winkelschritt;
    std::size_t schritte;
};

class Winkelschritte : public Drehung, public ::testing::WithParamInterface<Winkel> {};

TEST_P(Winkelschritte, ZaehltDieSchritteBeideEndenEingeschlossen) {
    modZahlenreigen::Winkelschritt = GetParam().winkelschritt;
    Drehtausch(erstes, zweites);
    EXPECT_EQ(schritte().size(), GetParam().schritte);
    EXPECT_EQ(platform.sleeps().size(), GetParam().schritte);
    EXPECT_EQ(platform.yields(), static_cast<long>(2 * GetParam().schritte));
}

INSTANTIATE_TEST_SUITE_P(
    Geschwindigkeiten, Winkelschritte,
    ::testing::Values(Winkel{3, 61}, Winkel{1, 181},
                      // 180 is not reached: the last step is at 175.
                      Winkel{7, 26}, Winkel{180, 2}, Winkel{181, 1},
                      // No step or a backward one would never end.
                      Winkel{0, 181}, Winkel{-3, 181}),
    [](const ::testing::TestParamInfo<Winkel>& info) {
        return zrtest::rowName({"Winkelschritt", zrtest::rowName(info.param.winkelschritt)});
    });

TEST_F(Drehung, MitSchritt1EndetAuchGenauAmTauschplatz) {
    modZahlenreigen::Winkelschritt = 1;
    Drehtausch(erstes, zweites);
    const auto s = schritte();
    ASSERT_EQ(s.size(), 181u);
    erwarteStand({s[90].zweitesLinks, s[90].zweitesOben, s[90].erstesLinks, s[90].erstesOben},
                 {682, 772.5f, 682, 187.5f}, "w = 90");
    erwarteStand({s[180].zweitesLinks, s[180].zweitesOben, s[180].erstesLinks, s[180].erstesOben},
                 {60, 480, 1304, 480}, "w = 180");
}

TEST_F(Drehung, EinTempowechselWaehrendDerDrehungGiltErstBeimNaechstenTausch) {
    platform.atYield(10, [] { modZahlenreigen::Winkelschritt = 1; });
    Drehtausch(erstes, zweites);
    EXPECT_EQ(modZahlenreigen::Winkelschritt, 1);
    EXPECT_EQ(schritte().size(), 61u);

    platform.clearSleeps();
    Drehtausch(erstes, zweites);
    EXPECT_EQ(platform.sleeps().size(), 181u);
}

// Where the turn begins: M from the sum of both Lefts, rounded and then halved truncating; T
// from the first label's Top alone.
struct Anfang {
    std::string name;
    float erstesLinks, erstesOben, zweitesLinks, zweitesOben;
    float erstesBeiNull, zweitesBeiNull, obenBeiNull;
};

class Drehbeginn : public Drehung, public ::testing::WithParamInterface<Anfang> {};

TEST_P(Drehbeginn, SetztBeideLabelsBeimWinkelNull) {
    const Anfang& a = GetParam();
    erstes.setLeft(a.erstesLinks);
    erstes.setTop(a.erstesOben);
    zweites.setLeft(a.zweitesLinks);
    zweites.setTop(a.zweitesOben);
    geschrieben.clear();
    Drehtausch(erstes, zweites);
    const auto s = schritte();
    ASSERT_FALSE(s.empty());
    erwarteStand({s[0].zweitesLinks, s[0].zweitesOben, s[0].erstesLinks, s[0].erstesOben},
                 {a.zweitesBeiNull, a.obenBeiNull, a.erstesBeiNull, a.obenBeiNull}, a.name);
}

INSTANTIATE_TEST_SUITE_P(
    Lagen, Drehbeginn,
    ::testing::Values(
        // Sum 1365 halves to 682, not 682.5: the odd pitch ends one twip short on the right.
        Anfang{"NachbarnImRaster", 60, 480, 1305, 480, 60, 1304, 480},
        // The sum is rounded, not each Left: 1365.5 gives 1366 and M = 683.
        Anfang{"BruchteileInDerSumme", 60.25f, 480, 1305.25f, 480, 61, 1305, 480},
        // One twip left of its place after an earlier exchange: the first step puts it back.
        Anfang{"EinenTwipLinksVomRaster", 1304, 480, 2550, 480, 1305, 2549, 480},
        Anfang{"ObenHalbZurGeraden", 60, 480.5f, 1305, 480, 60, 1304, 480},
        Anfang{"ObenHalbAufgerundet", 60, 481.5f, 1305, 480, 60, 1304, 482},
        // The second label's own Top is not read.
        Anfang{"ZweitesTopZaehltNicht", 60, 480, 1305, 900, 60, 1304, 480}),
    [](const auto& info) { return info.param.name; });

} // namespace
