#include "module/modzahlenreigen.h"
#include "record.h"
#include "rownames.h"
#include "sorting_window.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <set>

using namespace modZahlenreigen;

using ElementRow = SortingWindow;

struct CountAnswer {
    std::string answer;
    std::string separator;
    int count;
};

class CountPrompt : public SortingWindow, public ::testing::WithParamInterface<CountAnswer> {};

TEST_P(CountPrompt, TurnsEveryAnswerIntoSixToTwelveCells) {
    platform.setDecimalSeparator(GetParam().separator);
    start(GetParam().answer);
    EXPECT_EQ(form->einstellungen.Anzahl, GetParam().count);
    EXPECT_EQ(form->lblEl.count(), GetParam().count);
    EXPECT_EQ(form->txtEl.count(), GetParam().count);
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
                             return zrtest::rowName({zrtest::rowName(info.param.answer), "_with",
                                                     zrtest::rowName(info.param.separator)});
                         });

TEST_F(ElementRow, CancelAtTheFirstStartGivesSixCells) {
    form = std::make_unique<frmZahlenreigen>();
    platform.cancelInputBox();
    ui::deliverLearnerEvent([&] { form->show(); });
    EXPECT_EQ(form->einstellungen.Anzahl, 6);
}

TEST_F(ElementRow, ANonNumericAnswerKeepsThePreviousCount) {
    start("9");
    pressNeueDaten("abc");
    EXPECT_EQ(form->einstellungen.Anzahl, 9);
    pressNeueDaten("");
    EXPECT_EQ(form->einstellungen.Anzahl, 6);
}

TEST_F(ElementRow, CellsStandAtTheirPlacesAndTheWindowFitsTheRow) {
    start("6");
    EXPECT_EQ(cellLefts(), (std::vector<float>{30, 1275, 2520, 3765, 5010, 6255}));
    EXPECT_FLOAT_EQ(form->width(), 7590);

    pressNeueDaten("12");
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
    start("12");
    ui::Label& cell1 = form->lblEl(1);
    ui::TextBox& box1 = form->txtEl(1);
    // Marks that a copy of cell 1 does not carry.
    form->lblEl(2).setForeColor(0x00123456);
    form->txtEl(2).setMaxLength(3);

    pressNeueDaten("6");

    EXPECT_EQ(&form->lblEl(1), &cell1);
    EXPECT_EQ(&form->txtEl(1), &box1);
    EXPECT_FALSE(form->lblEl.exists(7));
    EXPECT_FALSE(form->txtEl.exists(12));
    EXPECT_EQ(form->lblEl(2).foreColor(), cell1.foreColor());
    EXPECT_EQ(form->txtEl(2).maxLength(), 9);
    EXPECT_EQ(cellLefts(), (std::vector<float>{30, 1275, 2520, 3765, 5010, 6255}));
    EXPECT_FLOAT_EQ(form->width(), 7590);
}

TEST_F(ElementRow, ARebuildWithRandomNumbersWaitsForOk) {
    start("6");
    form->lblSortiert.setVisible(true);
    form->lblInfo.setCaption("Sortieren beendet");
    for (int i = 1; i <= 6; ++i)
        form->lblEl(i).setBackColor(kHellblau);

    pressNeueDaten("7");

    std::set<std::string> numbers;
    for (int i = 1; i <= 7; ++i) {
        const std::string& text = form->lblEl(i).caption();
        EXPECT_EQ(text.size(), 5u);
        EXPECT_GE(std::stoi(text), 10000);
        EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
        numbers.insert(text);
    }
    EXPECT_GT(numbers.size(), 1u);
    EXPECT_FALSE(form->lblSortiert.visible());
    EXPECT_EQ(form->lblInfo.caption(), "");
    EXPECT_TRUE(form->fraEingabe.visible());
    EXPECT_FALSE(form->cmdSort.enabled());
    EXPECT_FALSE(form->menDatenSortieren.enabled());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(platform.reseeds(), 2);

    click(form->cmdOk);
    EXPECT_TRUE(form->cmdSort.enabled());
    EXPECT_TRUE(form->menDatenSortieren.enabled());
    EXPECT_FALSE(form->fraEingabe.visible());
}

TEST_F(ElementRow, TheFirstEingabeAfterStartShowsWumpiInEveryBox) {
    start("6");
    pressNeueDaten("6");
    click(form->optEingabe);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(form->txtEl(i).visible());
        EXPECT_EQ(form->txtEl(i).text(), "Wumpi");
    }
}

TEST_F(ElementRow, TypedValuesAreTakenOverExactlyAsTyped) {
    start("6");
    pressNeueDaten("6");
    click(form->optEingabe);
    pressNeueDaten("6");
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(form->txtEl(i).visible());
        EXPECT_EQ(form->txtEl(i).text(), "");
        EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
        // Each box lies in front of its cell.
        const auto& children = form->children();
        EXPECT_GT(std::find(children.begin(), children.end(), &form->txtEl(i)),
                  std::find(children.begin(), children.end(), &form->lblEl(i)));
    }

    const std::vector<std::string> typed = {"", "Abcdefghi", " 42 ", "-3", "\u00C4rger", "2,5"};
    for (int i = 1; i <= 6; ++i)
        typeInto(i, typed[static_cast<std::size_t>(i - 1)]);
    typeInto(2, "Abcdefghijkl");
    click(form->cmdOk);

    EXPECT_EQ(captions(), typed);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(form->txtEl(i).visible());
    EXPECT_TRUE(form->cmdSort.enabled());
}

TEST_F(ElementRow, APastedLineBreakOrTabIsABlankInTheCellAndTheInfoPanelAsInTheBox) {
    start("6");
    pressNeueDaten("6");
    click(form->optEingabe);
    typeInto(1, "12\r\n34");
    typeInto(3, "a\tb");
    click(form->cmdOk);

    EXPECT_EQ(captions(),
              (std::vector<std::string>{"12 34", "Wumpi", "a b", "Wumpi", "Wumpi", "Wumpi"}));
    bool exchanged = false;
    form->Durchlauf(1, exchanged);
    EXPECT_EQ(form->lblInfo.caption(),
              "Vergleiche 12 34 mit Wumpi\r\n12 34 liegt vor Wumpi\r\nTausch nicht notwendig");
}

TEST_F(ElementRow, ZufallszahlenAfterAnEingabeRebuildShowsCellOnesCaptionEverywhere) {
    start("6");
    pressNeueDaten("6");
    form->lblEl(1).setCaption("31415");
    click(form->optEingabe);
    pressNeueDaten("8");
    click(form->optZufall);
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(form->txtEl(i).visible());
    EXPECT_EQ(captions(), std::vector<std::string>(8, "31415"));
}

TEST_F(ElementRow, EingabeThenZufallszahlenKeepsTheRandomNumbers) {
    start("6");
    pressNeueDaten("6");
    const auto before = captions();
    click(form->optEingabe);
    click(form->optZufall);
    EXPECT_EQ(captions(), before);
    click(form->cmdOk);
    EXPECT_EQ(captions(), before);
}

TEST_F(ElementRow, AFocusedBoxHasItsWholeTextSelected) {
    start("6");
    pressNeueDaten("6");
    click(form->optEingabe);
    typeInto(3, "Gr\u00FC\u00DFe");
    ui::deliverLearnerEvent([&] { form->learnerFocus(form->txtEl(3)); });
    EXPECT_EQ(form->txtEl(3).selStart(), 0);
    EXPECT_EQ(form->txtEl(3).selLength(), 5);

    ui::deliverLearnerEvent([&] { form->learnerTab(); });
    EXPECT_EQ(form->activeControl(), &form->txtEl(4));
    EXPECT_EQ(form->txtEl(4).selLength(), 5); // "Wumpi"
}

TEST_F(ElementRow, AnEingabeRebuildAfterASortWhitensTheCellsAndPutsTheBoxesInFront) {
    start("6");
    pressNeueDaten("6");
    click(form->optEingabe);
    click(form->cmdOk);
    click(form->cmdSort);
    for (int i = 1; i <= 6; ++i)
        ASSERT_EQ(form->lblEl(i).backColor(), kHellblau) << i;

    Record record(platform);
    pressNeueDaten("7");
    const auto& children = form->children();
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
        EXPECT_TRUE(form->txtEl(i).visible());
        EXPECT_EQ(form->txtEl(i).text(), "");
        EXPECT_GT(std::find(children.begin(), children.end(), &form->txtEl(i)),
                  std::find(children.begin(), children.end(), &form->lblEl(i)));
        // Each box comes to the front once it is shown, whatever lay in front of it before.
        const std::string box = "txtEl(" + std::to_string(i) + ").";
        const auto writes = record.only({box});
        const auto shown = std::find(writes.begin(), writes.end(), box + "Visible=1");
        ASSERT_NE(shown, writes.end());
        ASSERT_NE(shown + 1, writes.end());
        EXPECT_EQ(*(shown + 1), box + "ZOrder=0");
    }
    EXPECT_FALSE(form->lblSortiert.visible());
}
