// "Reihe &vorlesen" (Ctrl+R): a listener hears the whole row as the cells show it, at any
// time, and which part of it is sorted.
#include "record.h"
#include "sorting_window.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kRow{"5", "12", "3", "40", "7", "100"};

class ReadRow : public SortingWindow {
protected:
    void TearDown() override { platform.onWrite(nullptr); }

    // Every line heard from now on.
    void listen() {
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            if (property == ui::Property::Announcement)
                heard.push_back(component.announcement());
        });
    }
    // The row read out now: the one line it is heard as.
    std::string readOut() {
        heard.clear();
        click(form->menDatenReiheVorlesen);
        return heard.size() == 1 ? heard.front() : "(" + std::to_string(heard.size()) + " lines)";
    }

    std::vector<std::string> heard;
};

TEST_F(ReadRow, StandsInDatenWithCtrlR) {
    start("6");
    const auto& daten = form->menDaten.entries();
    EXPECT_NE(std::find(daten.begin(), daten.end(), &form->menDatenReiheVorlesen), daten.end());
    EXPECT_EQ(form->menDatenReiheVorlesen.caption(), "Reihe &vorlesen");
    EXPECT_EQ(form->menDatenReiheVorlesen.shortcut(), "Ctrl+R");
}

// Idle: the whole row, also of twelve cells of the longest texts a box takes.
TEST_F(ReadRow, IdleSaysTheWholeRow) {
    start("6");
    setRow(*form, kRow);
    listen();
    EXPECT_EQ(readOut(), "Reihe: 5 12 3 40 7 100");
    pressNeueDaten("12");
    click(form->cmdOk);
    std::vector<std::string> row;
    for (char c = 'A'; c < 'A' + 12; ++c)
        row.push_back(std::string(8, c) + "9");
    setRow(*form, row);
    EXPECT_EQ(readOut(), "Reihe: AAAAAAAA9 BBBBBBBB9 CCCCCCCC9 DDDDDDDD9 EEEEEEEE9 FFFFFFFF9 "
                         "GGGGGGGG9 HHHHHHHH9 IIIIIIII9 JJJJJJJJ9 KKKKKKKK9 LLLLLLLL9");
}

// While values are typed the boxes show the row: an empty box, or one of blanks alone, is
// heard by name, blanks around a value not at all.
TEST_F(ReadRow, WhileTypingSaysTheBoxes) {
    start("6");
    pressNeueDaten("6");
    click(form->optEingabe);
    const std::vector<std::string> typed{"7", "", " 5", "   ", "Wumpi", "123456789"};
    for (int i = 1; i <= 6; ++i)
        typeInto(i, typed[static_cast<std::size_t>(i - 1)]);
    listen();
    EXPECT_EQ(readOut(), "Reihe: 7 (leer) 5 (leer) Wumpi 123456789");
    click(form->cmdOk);
    EXPECT_EQ(readOut(), "Reihe: 7 (leer) 5 (leer) Wumpi 123456789");
}

// Halted: the row as the cells show it there, and from which cell on it is sorted.
TEST_F(ReadRow, AtAHaltSaysTheRowAndItsSortedPart) {
    start("6");
    setRow(*form, kRow);
    listen();
    // F8 through the first pass to the first question of the second, read out there.
    std::string atTheFirstHalt, inThePassAfter;
    long seen = 0;
    int halt = 0;
    std::function<void()> answer = [&] {
        platform.when([&] { return platform.blockingYields() > seen; },
                      [&] {
                          seen = platform.blockingYields();
                          ++halt;
                          if (halt == 1)
                              atTheFirstHalt = readOut();
                          if (halt == 13) {
                              inThePassAfter = readOut();
                              form->cmdPause.learnerClick();
                              return;
                          }
                          form->menDatenEinzelschritt.learnerClick();
                          answer();
                      });
    };
    answer();
    click(form->menDatenEinzelschritt);

    EXPECT_EQ(atTheFirstHalt, "Reihe: 5 12 3 40 7 100");
    EXPECT_EQ(inThePassAfter, "Reihe: 5 3 12 7 40 100, sortiert ab Zelle 6");
    EXPECT_EQ(halt, 13);
}

// Running, after the end and after new data.
TEST_F(ReadRow, WhileRunningAndAfterTheEndSaysTheSortedPart) {
    start("6");
    choose(Mode::Optimiert);
    setRow(*form, kRow);
    listen();
    std::string running;
    platform.when(
        [&] { return !heard.empty() && heard.back() == "Durchlauf 2 fertig, sortiert ab Zelle 5"; },
        [&] { running = readOut(); });
    click(form->cmdSort);
    EXPECT_EQ(running, "Reihe: 3 5 7 12 40 100, sortiert ab Zelle 5");
    EXPECT_EQ(readOut(), "Reihe: 3 5 7 12 40 100, alles sortiert");
    pressNeueDaten("6");
    click(form->cmdOk);
    setRow(*form, kRow);
    EXPECT_EQ(readOut(), "Reihe: 5 12 3 40 7 100");
}

} // namespace
