#include "module/modzahlenreigen.h"
#include "rownames.h"
#include "sort_protokoll.h"
#include "sortierfenster.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <set>

using namespace modZahlenreigen;

using ElementRow = Sortierfenster;

struct CountAnswer {
    std::string antwort;
    std::string trennzeichen;
    int anzahl;
};

class CountPrompt : public Sortierfenster, public ::testing::WithParamInterface<CountAnswer> {};

TEST_P(CountPrompt, TurnsEveryAnswerIntoSixToTwelveCells) {
    platform.setDecimalSeparator(GetParam().trennzeichen);
    starte(GetParam().antwort);
    EXPECT_EQ(Anzahl, GetParam().anzahl);
    EXPECT_EQ(form->lblEl.count(), GetParam().anzahl);
    EXPECT_EQ(form->txtEl.count(), GetParam().anzahl);
}

INSTANTIATE_TEST_SUITE_P(Answers, CountPrompt,
                         ::testing::Values(CountAnswer{"", ".", 6}, CountAnswer{"8", ".", 8},
                                           CountAnswer{"3", ".", 6}, CountAnswer{"0", ".", 6},
                                           CountAnswer{"-4", ".", 6}, CountAnswer{"20", ".", 12},
                                           CountAnswer{"1E3", ".", 12}, CountAnswer{"7,5", ",", 8},
                                           CountAnswer{"6,5", ",", 6}, CountAnswer{"7.5", ".", 8},
                                           CountAnswer{" 9 ", ".", 9}, CountAnswer{"abc", ".", 6},
                                           CountAnswer{"7,5", ".", 6}, CountAnswer{"1E12", ".", 12},
                                           CountAnswer{"-1E12", ".", 6},
                                           CountAnswer{"1E400", ".", 12},
                                           CountAnswer{"nan", ".", 6}),
                         [](const ::testing::TestParamInfo<CountAnswer>& info) {
                             return zrtest::rowName({zrtest::rowName(info.param.antwort), "_with",
                                                     zrtest::rowName(info.param.trennzeichen)});
                         });

TEST_F(ElementRow, CancelAtTheFirstStartGivesSixCells) {
    form = std::make_unique<frmZahlenreigen>();
    platform.cancelInputBox();
    ui::deliverLearnerEvent([&] { form->show(); });
    EXPECT_EQ(Anzahl, 6);
}

TEST_F(ElementRow, ANonNumericAnswerKeepsThePreviousCount) {
    starte("9");
    neueDaten("abc");
    EXPECT_EQ(Anzahl, 9);
    neueDaten("");
    EXPECT_EQ(Anzahl, 6);
}

TEST_F(ElementRow, CellsStandAtTheirPlacesAndTheWindowFitsTheRow) {
    starte("6");
    EXPECT_EQ(zellenLinks(), (std::vector<float>{30, 1275, 2520, 3765, 5010, 6255}));
    EXPECT_FLOAT_EQ(form->width(), 7590);

    neueDaten("12");
    EXPECT_FLOAT_EQ(form->lblEl(12).left(), 13725);
    EXPECT_FLOAT_EQ(form->txtEl(12).left(), 13725);
    EXPECT_FLOAT_EQ(form->width(), 15060);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FLOAT_EQ(form->lblEl(i).top(), 480);
        EXPECT_FLOAT_EQ(form->lblEl(i).width(), 1215);
        EXPECT_FLOAT_EQ(form->lblEl(i).height(), 360);
    }
}

TEST_F(ElementRow, ARebuildRemakesCellsTwoOnwardsFromCellOne) {
    starte("12");
    ui::Label& zelle1 = form->lblEl(1);
    ui::TextBox& box1 = form->txtEl(1);
    // Marks that a copy of cell 1 does not carry.
    form->lblEl(2).setForeColor(0x00123456);
    form->txtEl(2).setMaxLength(3);

    neueDaten("6");

    EXPECT_EQ(&form->lblEl(1), &zelle1);
    EXPECT_EQ(&form->txtEl(1), &box1);
    EXPECT_FALSE(form->lblEl.exists(7));
    EXPECT_FALSE(form->txtEl.exists(12));
    EXPECT_EQ(form->lblEl(2).foreColor(), zelle1.foreColor());
    EXPECT_EQ(form->txtEl(2).maxLength(), 9);
    EXPECT_EQ(zellenLinks(), (std::vector<float>{30, 1275, 2520, 3765, 5010, 6255}));
    EXPECT_FLOAT_EQ(form->width(), 7590);
}

TEST_F(ElementRow, ARebuildWithRandomNumbersWaitsForOk) {
    starte("6");
    form->lblSortiert.setVisible(true);
    form->lblInfo.setCaption("Sortieren beendet");
    for (int i = 1; i <= 6; ++i)
        form->lblEl(i).setBackColor(kHellblau);

    neueDaten("7");

    std::set<std::string> zahlen;
    for (int i = 1; i <= 7; ++i) {
        const std::string& text = form->lblEl(i).caption();
        EXPECT_EQ(text.size(), 5u);
        EXPECT_GE(std::stoi(text), 10000);
        EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
        zahlen.insert(text);
    }
    EXPECT_GT(zahlen.size(), 1u);
    EXPECT_FALSE(form->lblSortiert.visible());
    EXPECT_EQ(form->lblInfo.caption(), "");
    EXPECT_TRUE(form->fraEingabe.visible());
    EXPECT_FALSE(form->cmdSort.enabled());
    EXPECT_FALSE(form->menDatenSortieren.enabled());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(platform.reseeds(), 2);

    klicke(form->cmdOk);
    EXPECT_TRUE(form->cmdSort.enabled());
    EXPECT_TRUE(form->menDatenSortieren.enabled());
    EXPECT_FALSE(form->fraEingabe.visible());
}

TEST_F(ElementRow, TheFirstEingabeAfterStartShowsWumpiInEveryBox) {
    starte("6");
    neueDaten("6");
    klicke(form->optEingabe);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(form->txtEl(i).visible());
        EXPECT_EQ(form->txtEl(i).text(), "Wumpi");
    }
}

TEST_F(ElementRow, TypedValuesAreTakenOverExactlyAsTyped) {
    starte("6");
    neueDaten("6");
    klicke(form->optEingabe);
    neueDaten("6");
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(form->txtEl(i).visible());
        EXPECT_EQ(form->txtEl(i).text(), "");
        EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
        // Each box lies in front of its cell.
        const auto& reihe = form->children();
        EXPECT_GT(std::find(reihe.begin(), reihe.end(), &form->txtEl(i)),
                  std::find(reihe.begin(), reihe.end(), &form->lblEl(i)));
    }

    const std::vector<std::string> getippt = {"", "Abcdefghi", " 42 ", "-3", "\u00C4rger", "2,5"};
    for (int i = 1; i <= 6; ++i)
        tippe(i, getippt[static_cast<std::size_t>(i - 1)]);
    tippe(2, "Abcdefghijkl");
    klicke(form->cmdOk);

    EXPECT_EQ(beschriftungen(), getippt);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(form->txtEl(i).visible());
    EXPECT_TRUE(form->cmdSort.enabled());
}

TEST_F(ElementRow, APastedLineBreakOrTabIsABlankInTheCellAndTheInfoPanelAsInTheBox) {
    starte("6");
    neueDaten("6");
    klicke(form->optEingabe);
    tippe(1, "12\r\n34");
    tippe(3, "a\tb");
    klicke(form->cmdOk);

    EXPECT_EQ(beschriftungen(),
              (std::vector<std::string>{"12 34", "Wumpi", "a b", "Wumpi", "Wumpi", "Wumpi"}));
    bool getauscht = false;
    form->Durchlauf(1, getauscht);
    EXPECT_EQ(form->lblInfo.caption(),
              "Vergleiche 12 34 mit Wumpi\r\n12 34 liegt vor Wumpi\r\nTausch nicht notwendig");
}

TEST_F(ElementRow, ZufallszahlenAfterAnEingabeRebuildShowsCellOnesCaptionEverywhere) {
    starte("6");
    neueDaten("6");
    form->lblEl(1).setCaption("31415");
    klicke(form->optEingabe);
    neueDaten("8");
    klicke(form->optZufall);
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(form->txtEl(i).visible());
    EXPECT_EQ(beschriftungen(), std::vector<std::string>(8, "31415"));
}

TEST_F(ElementRow, EingabeThenZufallszahlenKeepsTheRandomNumbers) {
    starte("6");
    neueDaten("6");
    const auto vorher = beschriftungen();
    klicke(form->optEingabe);
    klicke(form->optZufall);
    EXPECT_EQ(beschriftungen(), vorher);
    klicke(form->cmdOk);
    EXPECT_EQ(beschriftungen(), vorher);
}

TEST_F(ElementRow, AFocusedBoxHasItsWholeTextSelected) {
    starte("6");
    neueDaten("6");
    klicke(form->optEingabe);
    tippe(3, "Gr\u00FC\u00DFe");
    ui::deliverLearnerEvent([&] { form->learnerFocus(form->txtEl(3)); });
    EXPECT_EQ(form->txtEl(3).selStart(), 0);
    EXPECT_EQ(form->txtEl(3).selLength(), 5);

    ui::deliverLearnerEvent([&] { form->learnerTab(); });
    EXPECT_EQ(form->activeControl(), &form->txtEl(4));
    EXPECT_EQ(form->txtEl(4).selLength(), 5); // "Wumpi"
}

TEST_F(ElementRow, AnEingabeRebuildAfterASortWhitensTheCellsAndPutsTheBoxesInFront) {
    starte("6");
    neueDaten("6");
    klicke(form->optEingabe);
    klicke(form->cmdOk);
    klicke(form->cmdSort);
    for (int i = 1; i <= 6; ++i)
        ASSERT_EQ(form->lblEl(i).backColor(), kHellblau) << i;

    Protokoll protokoll(platform);
    neueDaten("7");
    const auto& reihe = form->children();
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
        EXPECT_TRUE(form->txtEl(i).visible());
        EXPECT_EQ(form->txtEl(i).text(), "");
        EXPECT_GT(std::find(reihe.begin(), reihe.end(), &form->txtEl(i)),
                  std::find(reihe.begin(), reihe.end(), &form->lblEl(i)));
        // Each box comes to the front once it is shown, whatever lay in front of it before.
        const std::string box = "txtEl(" + std::to_string(i) + ").";
        const auto schritte = protokoll.nur({box});
        const auto gezeigt = std::find(schritte.begin(), schritte.end(), box + "Visible=1");
        ASSERT_NE(gezeigt, schritte.end());
        ASSERT_NE(gezeigt + 1, schritte.end());
        EXPECT_EQ(*(gezeigt + 1), box + "ZOrder=0");
    }
    EXPECT_FALSE(form->lblSortiert.visible());
}
