// "Kräftige Farben": a palette for a projector in both windows. Its contrasts are worked out
// from its values by the relative luminance of WCAG 2; the thresholds are WCAG's. Switching
// repaints every cell in the state it is in, at any time, and the choice is kept.
#include "graphwindow/balkenfarben.h"
#include "graphwindow/frmgrafisch.h"
#include "record.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr const char* kKept = "Ansicht/Farben";

// A text against its ground, and a marked cell against what lies beside it.
constexpr double kText = 4.5;
constexpr double kMarked = 3.0;

// The grey a desktop's windows have behind their controls (Qt's Fusion style), where the
// cells, the marker and the banner stand.
constexpr ui::Color kWindowGround = 0x00EFEFEF;

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(ui::Color colour) {
    return 0.2126 * channel(ui::redOf(colour)) + 0.7152 * channel(ui::greenOf(colour)) +
           0.0722 * channel(ui::blueOf(colour));
}

double contrast(ui::Color a, ui::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair {
    const char* name;
    ui::Color front, ground;
    double atLeast;
};

class StrongPalette : public ::testing::TestWithParam<Pair> {};

TEST_P(StrongPalette, StandsOutFromItsGround) {
    const Pair& pair = GetParam();
    ASSERT_FALSE(ui::isSystemColor(pair.front)) << "a colour of the palette itself";
    ASSERT_FALSE(ui::isSystemColor(pair.ground));
    EXPECT_GE(contrast(pair.front, pair.ground), pair.atLeast);
}

INSTANTIATE_TEST_SUITE_P(
    Kraeftig, StrongPalette,
    ::testing::Values(
        Pair{"CellText", kKraeftig.zellenschrift, kKraeftig.zelle, kText},
        Pair{"MarkedCellText", kKraeftig.zellenschrift, kKraeftig.zelleMarkiert, kText},
        Pair{"PanelText", kKraeftig.tafelschrift, kKraeftig.tafel, kText},
        Pair{"BannerText", kKraeftig.bannerschrift, kKraeftig.banner, kText},
        Pair{"MarkerText", kKraeftig.markerschrift, kKraeftig.marker, kText},
        Pair{"CreditLine", kKraeftig.widmung, kKraeftig.widmungsgrund, kText},
        Pair{"CountsLine", kKraeftig.zaehlerschrift, kKraeftig.zaehlergrund, kText},
        Pair{"GraphCountsLine", kBalkenKraeftig.zaehlerschrift, kBalkenKraeftig.zaehlergrund,
             kText},
        // A marked cell beside a cell not yet placed, over the banner, and on the window.
        Pair{"MarkedCellBesideACell", kKraeftig.zelleMarkiert, kKraeftig.zelle, kMarked},
        Pair{"MarkedCellOverTheBanner", kKraeftig.zelleMarkiert, kKraeftig.banner, kMarked},
        Pair{"MarkedCellOnTheWindow", kKraeftig.zelleMarkiert, kWindowGround, kMarked},
        Pair{"MarkerOnTheWindow", kKraeftig.marker, kWindowGround, kMarked},
        Pair{"MarkerBesideACell", kKraeftig.marker, kKraeftig.zelle, kMarked},
        Pair{"BannerOnTheWindow", kKraeftig.banner, kWindowGround, kMarked}),
    [](const auto& info) { return std::string(info.param.name); });

// The formula itself, on pairs whose contrast is known.
TEST(Contrast, IsTwentyOneForBlackOnWhiteAndOnePointSevenForTheClassicLightBlue) {
    EXPECT_NEAR(contrast(0x00000000, 0x00FFFFFF), 21.0, 0.01);
    EXPECT_NEAR(contrast(kHellblau, kWeiss), 1.7, 0.05);
    EXPECT_NEAR(contrast(0x000000FF, 0x00FFFFFF), 4.0, 0.01);
}

TEST(Contrast, EveryBarStandsOutFromTheStrongGround) {
    // Red from 21 for the smallest value to 255 for the largest.
    for (int red = 21; red <= 255; ++red)
        EXPECT_GE(contrast(static_cast<ui::Color>(red), kBalkenKraeftig.grund), kMarked) << red;
}

TEST(Contrast, TheStrongLinesHaveAGroundOfTheirOwn) {
    // On the window's own ground their contrast would be the desktop's, not the palette's.
    EXPECT_EQ(kKraeftig.widmungsstil, ui::BackStyle::Opaque);
    EXPECT_EQ(kKraeftig.zaehlerstil, ui::BackStyle::Opaque);
    EXPECT_EQ(kBalkenKraeftig.zaehlerstil, ui::BackStyle::Opaque);
}

class StrongColours : public SortingWindow {
protected:
    std::vector<ui::Color> cellColours() const {
        std::vector<ui::Color> colours;
        for (int i = 1; i <= form->einstellungen.Anzahl; ++i)
            colours.push_back(form->lblEl(i).backColor());
        return colours;
    }
};

TEST_F(StrongColours, TheClassicColoursAreTheDefault) {
    start("6");
    EXPECT_FALSE(form->menAnsichtKraeftigeFarben.checked());
    EXPECT_EQ(form->menAnsichtKraeftigeFarben.caption(), "Kr\u00E4ftige &Farben");
    EXPECT_EQ(form->lblVergleich.backColor(), 0x0080FFFFu);
    EXPECT_EQ(form->lblSortiert.backColor(), 0x00C00000u);
    setRow(*form, {"60", "50", "40", "30", "20", "10"});
    click(form->cmdSort);
    EXPECT_EQ(cellColours(), std::vector<ui::Color>(6, kHellblau));
    EXPECT_TRUE(platform.settings().find(kKept) == platform.settings().end());
}

TEST_F(StrongColours, SwitchingInTheMiddleOfASortKeepsTheSortedTailMarked) {
    start("6");
    setRow(*form, {"60", "50", "40", "30", "20", "10"});
    std::vector<ui::Color> atTheSwitch;
    ui::Color bannerAtTheSwitch = 0, markerAtTheSwitch = 0, textAtTheSwitch = 0;
    // Once the first pass has ended: 60 stands sorted at the end, the rest is white.
    platform.when([this] { return form->lblSortiert.visible(); },
                  [&] {
                      form->menAnsichtKraeftigeFarben.learnerClick();
                      atTheSwitch = cellColours();
                      bannerAtTheSwitch = form->lblSortiert.backColor();
                      markerAtTheSwitch = form->lblVergleich.backColor();
                      textAtTheSwitch = form->lblEl(3).foreColor();
                  });
    click(form->cmdSort);

    EXPECT_EQ(atTheSwitch, (std::vector<ui::Color>{kWeiss, kWeiss, kWeiss, kWeiss, kWeiss,
                                                   kKraeftig.zelleMarkiert}));
    EXPECT_EQ(bannerAtTheSwitch, kKraeftig.banner);
    EXPECT_EQ(markerAtTheSwitch, kKraeftig.marker);
    EXPECT_EQ(textAtTheSwitch, kKraeftig.zellenschrift);
    // The rest of the sort marks in the new colour, and nothing in the old.
    EXPECT_EQ(cellColours(), std::vector<ui::Color>(6, kKraeftig.zelleMarkiert));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_TRUE(form->menAnsichtKraeftigeFarben.checked());
    EXPECT_EQ(platform.settings().at(kKept), "kraeftig");

    // And back: the sorted row stays marked, in light blue.
    click(form->menAnsichtKraeftigeFarben);
    EXPECT_EQ(cellColours(), std::vector<ui::Color>(6, kHellblau));
    EXPECT_EQ(form->lblSortiert.backColor(), 0x00C00000u);
    EXPECT_EQ(form->lblEl(1).foreColor(), ui::SystemColor::ButtonText);
    EXPECT_FALSE(form->menAnsichtKraeftigeFarben.checked());
    EXPECT_EQ(platform.settings().at(kKept), "klassisch");
}

TEST_F(StrongColours, ANewRowAndItsSortUseTheStrongColours) {
    start("6");
    click(form->menAnsichtKraeftigeFarben);
    pressNeueDaten("8");
    click(form->cmdOk);
    EXPECT_EQ(cellColours(), std::vector<ui::Color>(8, kWeiss));
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(form->lblEl(i).foreColor(), kKraeftig.zellenschrift) << i;
    setRow(*form, {"8", "7", "6", "5", "4", "3", "2", "1"});
    click(form->cmdSort);
    EXPECT_EQ(cellColours(), std::vector<ui::Color>(8, kKraeftig.zelleMarkiert));

    // "&Wiederholen" puts the row back unmarked.
    click(form->menDatenWiederholen);
    EXPECT_EQ(cellColours(), std::vector<ui::Color>(8, kWeiss));
}

TEST_F(StrongColours, BothWindowsChangeAtOnceAlsoTheGraphWindowOpenedLater) {
    start("6");
    click(form->cmdGrafisch);
    frmGrafisch& graph = *form->Grafikfenster;
    EXPECT_EQ(graph.picAnzeige.backColor(), 0x00C0FFC0u);
    click(graph.cmdOk);
    click(form->menAnsichtKraeftigeFarben);
    EXPECT_EQ(graph.picAnzeige.backColor(), kBalkenKraeftig.grund);
    EXPECT_EQ(graph.lblZaehler.foreColor(), kBalkenKraeftig.zaehlerschrift);
    EXPECT_EQ(graph.lblZaehler.backStyle(), ui::BackStyle::Opaque);
    click(form->menAnsichtKraeftigeFarben);
    EXPECT_EQ(graph.picAnzeige.backColor(), 0x00C0FFC0u);
    EXPECT_EQ(graph.lblZaehler.backStyle(), ui::BackStyle::Transparent);
}

struct KeptCase {
    const char* name;
    std::string kept;
    bool strong;
};

class KeptColours : public StrongColours, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptColours, AreShownAtTheNextStart) {
    platform.keepFromAnEarlierRun(kKept, GetParam().kept);
    start("6");
    click(form->cmdGrafisch);
    const bool strong = GetParam().strong;
    EXPECT_EQ(form->menAnsichtKraeftigeFarben.checked(), strong);
    EXPECT_EQ(form->lblSortiert.backColor(), strong ? kKraeftig.banner : 0x00C00000u);
    EXPECT_EQ(form->lblZaehler.backStyle(),
              strong ? ui::BackStyle::Opaque : ui::BackStyle::Transparent);
    EXPECT_EQ(form->Grafikfenster->picAnzeige.backColor(),
              strong ? kBalkenKraeftig.grund : 0x00C0FFC0u);
    // A kept value is never written back unasked, a bad one neither.
    EXPECT_EQ(platform.settings().at(kKept), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Values, KeptColours,
    ::testing::Values(KeptCase{"Strong", "kraeftig", true}, KeptCase{"Classic", "klassisch", false},
                      KeptCase{"Empty", "", false}, KeptCase{"Unknown", "bunt", false},
                      KeptCase{"OtherCase", "KRAEFTIG", false},
                      KeptCase{"Binary", std::string("kraeftig\0x", 10), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
