#include "module/modzahlenreigen.h"
#include "rownames.h"
#include "sort_protokoll.h"
#include "sortwindow/farben.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using ::testing::ElementsAreArray;

namespace {

std::vector<std::uint32_t> wiederholt(std::uint32_t ms, int mal) {
    return std::vector<std::uint32_t>(static_cast<std::size_t>(mal), ms);
}

std::vector<std::uint32_t> verkettet(std::initializer_list<std::vector<std::uint32_t>> teile) {
    std::vector<std::uint32_t> alle;
    for (const auto& teil : teile)
        alle.insert(alle.end(), teil.begin(), teil.end());
    return alle;
}

} // namespace

class Pass : public Sortierfenster {
protected:
    void SetUp() override { starte("6"); }
};

TEST_F(Pass, AComparisonInOrderStepByStep) {
    setzeZeile(*form, {"12345", "54321", "33333", "44444", "55555", "66666"});
    Protokoll protokoll(platform);
    bool getauscht = false;
    form->Durchlauf(1, getauscht);

    EXPECT_THAT(
        protokoll.bewegungenZusammengefasst(),
        ElementsAreArray<std::string>({
            "lblInfo.Caption=Vergleiche 12345 mit 54321",
            "lblVergleich.Left=30",
            "lblVergleich.Top=480",
            "lblVergleich.ZOrder=1",
            "lblVergleich.Caption=12345 ?",
            "lblVergleich.Visible=1",
            "frmZahlenreigen.Caption=Bubblesort (Demo) \u2013 1 Vergleich, 0 Vertauschungen",
            "sleep 8",
            "lblVergleich.Top 480..870 (27 steps)",
            "sleep 8",
            "lblVergleich.Left 30..1275 (28 steps)",
            "sleep 8",
            "yield",
            "sleep 8",
            "lblVergleich.Left 1275..30 (28 steps)",
            "lblVergleich.Caption=12345 !",
            "lblEl(1).BackColor=FFFFFF",
            "lblEl(2).BackColor=FFC0C0",
            "sleep 8",
            "yield",
            "lblInfo.Caption=Vergleiche 12345 mit 54321\r\n12345 liegt vor 54321\r\nTausch "
            "nicht notwendig",
            "yield",
            "sleep 120",
            "yield",
            "sleep 40",
            "lblVergleich.Visible=0",
            "sleep 8",
            "lblEl(2).BackColor=FFC0C0",
            "lblEl(3).BackColor=FFC0C0",
            "lblEl(4).BackColor=FFC0C0",
            "lblEl(5).BackColor=FFC0C0",
            "lblEl(6).BackColor=FFC0C0",
            "lblSortiert.Left=1275",
            "lblSortiert.Visible=1",
            "lblSortiert.Width=6195",
        }));
    EXPECT_FALSE(getauscht);
}

TEST_F(Pass, AComparisonWithAnExchangeStepByStep) {
    setzeZeile(*form, {"54321", "12345", "33333", "44444", "55555", "66666"});
    Protokoll protokoll(platform);
    bool getauscht = false;
    form->Durchlauf(1, getauscht);

    // The turn leaves the right-hand cell one twip left of its place: the pitch is odd.
    EXPECT_THAT(
        protokoll.bewegungenZusammengefasst(),
        ElementsAreArray<std::string>({
            "lblInfo.Caption=Vergleiche 54321 mit 12345",
            "lblVergleich.Left=30",
            "lblVergleich.Top=480",
            "lblVergleich.ZOrder=1",
            "lblVergleich.Caption=54321 ?",
            "lblVergleich.Visible=1",
            "frmZahlenreigen.Caption=Bubblesort (Demo) \u2013 1 Vergleich, 0 Vertauschungen",
            "sleep 8",
            "lblVergleich.Top 480..870 (27 steps)",
            "sleep 8",
            "lblVergleich.Left 30..1275 (28 steps)",
            "sleep 8",
            "yield",
            "lblInfo.Caption=Vergleiche 54321 mit 12345\r\n54321 liegt hinter "
            "12345\r\nalso: Tausch!",
            "yield",
            "sleep 40",
            "lblVergleich.Visible=0",
            "sleep 8",
            "turn lblEl(1)+lblEl(2) (61 steps)",
            "lblEl(1).Caption=12345",
            "lblEl(2).Caption=54321",
            "lblEl(1).Left=30",
            "lblEl(2).Left=1274",
            "lblTausch.Caption=\r\ngetauscht",
            "lblEl(2).BackColor=FFC0C0",
            "lblEl(1).BackColor=FFFFFF",
            "lblEl(2).BackColor=FFC0C0",
            "lblEl(3).BackColor=FFC0C0",
            "lblEl(4).BackColor=FFC0C0",
            "lblEl(5).BackColor=FFC0C0",
            "lblEl(6).BackColor=FFC0C0",
            "lblSortiert.Left=1274",
            "lblSortiert.Visible=1",
            "lblSortiert.Width=6196",
        }));
    EXPECT_TRUE(getauscht);
    EXPECT_FLOAT_EQ(form->lblEl(1).top(), 480);
    EXPECT_FLOAT_EQ(form->lblEl(2).top(), 480);
}

struct Geschwindigkeit {
    const char* name;
    bool langsam;
    std::uint32_t einheit;
};

class PassWaits : public Pass, public ::testing::WithParamInterface<Geschwindigkeit> {};

TEST_P(PassWaits, FollowTheDelayUnitBetweenTheOneMillisecondSteps) {
    if (GetParam().langsam)
        klicke(form->optlangsam);
    setzeZeile(*form, {"12345", "54321", "33333", "44444", "55555", "66666"});
    platform.clearSleeps();
    bool getauscht = false;
    form->Durchlauf(1, getauscht);

    const std::uint32_t e = GetParam().einheit;
    EXPECT_EQ(platform.sleeps(), verkettet({{2 * e},
                                            wiederholt(1, 27),
                                            {2 * e},
                                            wiederholt(1, 28),
                                            {2 * e, 2 * e},
                                            wiederholt(1, 28),
                                            {2 * e, 30 * e, 10 * e, 2 * e}}));
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, PassWaits,
                         ::testing::Values(Geschwindigkeit{"schnell", false, 4},
                                           Geschwindigkeit{"langsam", true, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pass, ReadsEveryCaptionFromTheCellsAtEachStep) {
    // The 3 of the first exchange is compared again in the second step.
    setzeZeile(*form, {"3", "1", "2", "9", "10", "7"});
    Protokoll protokoll(platform);
    bool getauscht = false;
    form->Durchlauf(5, getauscht);

    std::vector<std::string> erklaerungen;
    for (const std::string& eintrag : protokoll.nur({"lblInfo.Caption="}))
        if (eintrag.find("\r\n") != std::string::npos)
            erklaerungen.push_back(eintrag.substr(std::string("lblInfo.Caption=").size()));
    EXPECT_THAT(erklaerungen, ElementsAreArray<std::string>({
                                  "Vergleiche 3 mit 1\r\n3 liegt hinter 1\r\nalso: Tausch!",
                                  "Vergleiche 3 mit 2\r\n3 liegt hinter 2\r\nalso: Tausch!",
                                  "Vergleiche 3 mit 9\r\n3 liegt vor 9\r\nTausch nicht notwendig",
                                  "Vergleiche 9 mit 10\r\n9 liegt vor 10\r\nTausch nicht notwendig",
                                  "Vergleiche 10 mit 7\r\n10 liegt hinter 7\r\nalso: Tausch!",
                              }));
    EXPECT_EQ(beschriftungen(), (std::vector<std::string>{"1", "2", "3", "9", "7", "10"}));
    EXPECT_TRUE(getauscht);
}

// The first comparison is of plain texts, the other two of keys; they disagree on numerals
// of different lengths.
struct Vergleichsfall {
    const char* name;
    std::string links, rechts;
    std::string marke;      // the marker's caption at the end of the step
    float markeLinks;       // under cell 1 (back with " !") or still under cell 2
    std::string erklaerung; // the panel's last two lines
    std::string nachherLinks, nachherRechts;
    bool linksWeiss; // cell 1 turned white; otherwise it keeps its colour
    bool getauscht;
};

class PassComparisons : public Pass, public ::testing::WithParamInterface<Vergleichsfall> {};

TEST_P(PassComparisons, MarkerColoursExplanationAndExchange) {
    const Vergleichsfall& fall = GetParam();
    setzeZeile(*form, {fall.links, fall.rechts, "X3", "X4", "X5", "X6"});
    constexpr ui::Color unberuehrt = 0x00123456;
    form->lblEl(1).setBackColor(unberuehrt);
    bool getauscht = false;
    form->Durchlauf(1, getauscht);

    EXPECT_EQ(form->lblVergleich.caption(), fall.marke);
    EXPECT_FLOAT_EQ(form->lblVergleich.left(), fall.markeLinks);
    EXPECT_FALSE(form->lblVergleich.visible());
    EXPECT_EQ(form->lblInfo.caption(),
              "Vergleiche " + fall.links + " mit " + fall.rechts + "\r\n" + fall.erklaerung);
    EXPECT_EQ(form->lblEl(1).caption(), fall.nachherLinks);
    EXPECT_EQ(form->lblEl(2).caption(), fall.nachherRechts);
    EXPECT_EQ(form->lblEl(1).backColor(), fall.linksWeiss ? kWeiss : unberuehrt);
    EXPECT_EQ(form->lblEl(2).backColor(), kHellblau);
    EXPECT_EQ(getauscht, fall.getauscht);
    EXPECT_EQ(form->lblTausch.caption(), fall.getauscht ? "\r\ngetauscht" : "");
    EXPECT_FLOAT_EQ(form->lblEl(1).left(), 30);
    EXPECT_NEAR(form->lblEl(2).left(), 1275, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassComparisons,
    ::testing::Values(
        Vergleichsfall{"NineBeforeTen", "9", "10", "9 ?", 1275,
                       "9 liegt vor 10\r\nTausch nicht notwendig", "9", "10", false, false},
        Vergleichsfall{"TenBeforeNine", "10", "9", "10 !", 30, "10 liegt hinter 9\r\nalso: Tausch!",
                       "9", "10", true, true},
        Vergleichsfall{"InOrder", "12345", "54321", "12345 !", 30,
                       "12345 liegt vor 54321\r\nTausch nicht notwendig", "12345", "54321", true,
                       false},
        Vergleichsfall{"OutOfOrder", "54321", "12345", "54321 ?", 1275,
                       "54321 liegt hinter 12345\r\nalso: Tausch!", "12345", "54321", true, true},
        Vergleichsfall{"EqualCaptions", "Wumpi", "Wumpi", "Wumpi !", 30,
                       "Wumpi liegt vor Wumpi\r\nTausch nicht notwendig", "Wumpi", "Wumpi", true,
                       false},
        // Equal keys of different texts: in order as texts, and never exchanged.
        Vergleichsfall{"EqualKeys", "7", "7 ", "7 !", 30,
                       "7 liegt vor 7 \r\nTausch nicht notwendig", "7", "7 ", true, false},
        // By code point: Z (5A) comes before Ä (C4), whatever a German collation says.
        Vergleichsfall{"OrdinalNotByLocale", "\u00C4rger", "Zank", "\u00C4rger ?", 1275,
                       "\u00C4rger liegt hinter Zank\r\nalso: Tausch!", "Zank", "\u00C4rger", true,
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pass, WithKZeroOnlyMarksTheWholeRowAsSorted) {
    form->lblInfo.setCaption("davor");
    form->lblTausch.setCaption("auch davor");
    const auto vorher = beschriftungen();
    const long yields = platform.yields();
    platform.clearSleeps();
    bool getauscht = false;
    form->Durchlauf(0, getauscht);

    EXPECT_FALSE(getauscht);
    EXPECT_EQ(form->lblInfo.caption(), "davor");
    EXPECT_EQ(form->lblTausch.caption(), "auch davor");
    EXPECT_FALSE(form->lblVergleich.visible());
    EXPECT_EQ(beschriftungen(), vorher);
    EXPECT_EQ(platform.yields(), yields);
    EXPECT_TRUE(platform.sleeps().empty());
    for (int i = 1; i <= Anzahl; ++i)
        EXPECT_EQ(form->lblEl(i).backColor(), kHellblau) << i;
}

TEST_F(Pass, NeverClearsTheExchangeFlag) {
    setzeZeile(*form, {"1", "2", "3", "4", "5", "6"});
    bool getauscht = true;
    form->Durchlauf(5, getauscht);
    EXPECT_TRUE(getauscht);
}

struct Bannerfall {
    std::int32_t k;
    float links, breite;
};

class PassBanner : public Pass, public ::testing::WithParamInterface<Bannerfall> {};

TEST_P(PassBanner, SpansTheSortedTail) {
    setzeZeile(*form, {"1", "2", "3", "4", "5", "6"});
    bool getauscht = false;
    form->Durchlauf(GetParam().k, getauscht);

    EXPECT_TRUE(form->lblSortiert.visible());
    EXPECT_FLOAT_EQ(form->lblSortiert.left(), GetParam().links);
    EXPECT_FLOAT_EQ(form->lblSortiert.width(), GetParam().breite);
    for (int i = GetParam().k + 1; i <= Anzahl; ++i)
        EXPECT_EQ(form->lblEl(i).backColor(), kHellblau) << i;
}

INSTANTIATE_TEST_SUITE_P(Bounds, PassBanner,
                         ::testing::Values(Bannerfall{5, 6255, 1215}, Bannerfall{0, 30, 7440}),
                         [](const ::testing::TestParamInfo<Bannerfall>& info) {
                             return zrtest::rowName({"k", zrtest::rowName(info.param.k)});
                         });

struct Korrekturfall {
    float linksL, linksR;
    float nachherL, nachherR;
};

class ExchangeCorrection : public Pass, public ::testing::WithParamInterface<Korrekturfall> {};

TEST_P(ExchangeCorrection, SwapsCaptionsAndPutsTheCellsBack) {
    const Korrekturfall& fall = GetParam();
    setzeZeile(*form, {"links", "rechts"});
    form->lblEl(1).setLeft(fall.linksL);
    form->lblEl(2).setLeft(fall.linksR);
    form->TauschKorrektur(1, 2);

    EXPECT_EQ(form->lblEl(1).caption(), "rechts");
    EXPECT_EQ(form->lblEl(2).caption(), "links");
    // Cell r gets the kept Left rounded halves to even; cell l takes r's Left as it stands.
    EXPECT_EQ(form->lblEl(1).left(), fall.nachherL);
    EXPECT_EQ(form->lblEl(2).left(), fall.nachherR);
    EXPECT_FLOAT_EQ(form->lblEl(1).top(), 480);
}

INSTANTIATE_TEST_SUITE_P(Halves, ExchangeCorrection,
                         ::testing::Values(Korrekturfall{1274.5f, 30.25f, 30.25f, 1274},
                                           Korrekturfall{1275.5f, 29.75f, 29.75f, 1276},
                                           Korrekturfall{1274.0f, 30.0f, 30.0f, 1274}),
                         [](const ::testing::TestParamInfo<Korrekturfall>& info) {
                             return zrtest::rowName({"L", zrtest::rowName(info.param.linksL), "_R",
                                                     zrtest::rowName(info.param.linksR)});
                         });
