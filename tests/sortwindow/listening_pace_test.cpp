// The listening pace, Ansicht > "Zum &Zuhören": a sort waits at each line it says until
// espeak-ng at its normal rate can have spoken it, on top of the speed's own waits; halted,
// the learner sets the pace. The choice is kept for the next start.
#include "record.h"
#include "sorting_window.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kKeptPace = "Ansicht/Zuhoeren";

// What espeak-ng -v de took to speak the lines of the row below, in milliseconds, measured from
// the samples it wrote.
const std::map<std::string, double> kSpoken{{"54321 hinter 12345, Tausch", 6573},
                                            {"54321 hinter 22222, Tausch", 7538},
                                            {"54321 hinter 33333, Tausch", 6908},
                                            {"54321 hinter 44444, Tausch", 6976},
                                            {"54321 vor 55555, kein Tausch", 7514},
                                            {"12345 vor 22222, kein Tausch", 7209},
                                            {"22222 vor 33333, kein Tausch", 7631},
                                            {"33333 vor 44444, kein Tausch", 6979},
                                            {"44444 vor 54321, kein Tausch", 7203},
                                            {"Durchlauf 1 fertig, sortiert ab Zelle 6", 3029},
                                            {"Durchlauf 2 fertig, sortiert ab Zelle 5", 2979},
                                            {"Durchlauf 3 fertig, sortiert ab Zelle 4", 2848},
                                            {"Durchlauf 4 fertig, sortiert ab Zelle 3", 2900},
                                            {"Durchlauf 5 fertig, sortiert ab Zelle 2", 3066}};

class ListeningPace : public SortingWindow {
protected:
    // Each line said during a sort of the row, and the time until the window next draws
    // anything, in milliseconds on the clock.
    std::vector<std::pair<std::string, double>> sortAndTimeTheLines() {
        setRow(*form, {"54321", "12345", "22222", "33333", "44444", "55555"});
        std::vector<std::pair<std::string, double>> lines;
        double saidAt = -1;
        platform.onWrite([&](const ui::Component& component, ui::Property property) {
            if (property == ui::Property::Announcement) {
                lines.emplace_back(component.announcement(), 0);
                saidAt = platform.now();
            } else if (saidAt >= 0) {
                lines.back().second = platform.now() - saidAt;
                saidAt = -1;
            }
        });
        click(form->cmdSort);
        platform.onWrite(nullptr);
        return lines;
    }

    // F8 at each of the next `steps` halts, then "&Weiter".
    void stepAtEveryHalt(int steps) {
        platform.when([this] { return platform.blockingYields() > halts_; },
                      [this, steps] {
                          halts_ = platform.blockingYields();
                          if (steps > 0) {
                              form->menDatenEinzelschritt.learnerClick();
                              stepAtEveryHalt(steps - 1);
                          } else {
                              form->cmdPause.learnerClick();
                          }
                      });
    }

private:
    long halts_ = 0;
};

TEST_F(ListeningPace, EachComparisonWaitsUntilItsLineCanHaveBeenSpoken) {
    start("6");
    click(form->menAnsichtZuhoeren);
    ASSERT_TRUE(form->menAnsichtZuhoeren.checked());
    const auto lines = sortAndTimeTheLines();
    ASSERT_EQ(lines.size(), 21u) << "15 comparisons, 5 passes' ends and the end";
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const auto& [line, shownFor] = lines[i];
        ASSERT_EQ(kSpoken.count(line), 1u) << line;
        EXPECT_GE(shownFor, kSpoken.at(line)) << line;
        // Not much longer than the speech and the speed's own wait of 30 units.
        EXPECT_LE(shownFor, kSpoken.at(line) + 2000) << line;
    }
    EXPECT_EQ(lines.back().first, "Sortieren beendet");
    EXPECT_TRUE(form->cmdNeu.enabled()) << "the end waits for nothing";
}

TEST_F(ListeningPace, IsOffAtFirstAndTheSpeedAloneSetsTheTime) {
    start("6");
    EXPECT_FALSE(form->menAnsichtZuhoeren.checked());
    const auto lines = sortAndTimeTheLines();
    ASSERT_EQ(lines.size(), 21u) << "15 comparisons, 5 passes' ends and the end";
    // At "schnell" the exchange follows its line at once; no exchange waits 30 units of 8 ms.
    EXPECT_LT(lines[0].second, 100) << lines[0].first;
    EXPECT_LT(lines[4].second, 500) << lines[4].first;
}

TEST_F(ListeningPace, AHaltedSortWaitsForTheLearnerAlone) {
    start("6");
    click(form->menAnsichtZuhoeren);
    setRow(*form, {"54321", "12345", "22222", "33333", "44444", "55555"});
    click(form->cmdPause);
    std::vector<double> saidAt;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property == ui::Property::Announcement && &component == &form->lblInfo)
            saidAt.push_back(platform.now());
    });
    stepAtEveryHalt(8);
    click(form->cmdSort);
    platform.onWrite(nullptr);
    ASSERT_GE(saidAt.size(), 3u);
    // F8 from the first decision on: the exchange, the next pair and its decision come with
    // the motions' time alone, sooner than the first line could be spoken.
    EXPECT_LT(saidAt[1] - saidAt[0], kSpoken.at("54321 hinter 12345, Tausch"));
}

// The learner need not wait for the line to end: "&Warten" in the middle of it halts the sort
// at once, as at any other wait.
TEST_F(ListeningPace, WartenInTheMiddleOfALineHaltsAtOnce) {
    start("6");
    click(form->menAnsichtZuhoeren);
    setRow(*form, {"54321", "12345", "22222", "33333", "44444", "55555"});
    double saidAt = -1;
    double haltedAt = -1;
    platform.onWrite([&](const ui::Component&, ui::Property property) {
        if (property == ui::Property::Announcement && saidAt < 0)
            saidAt = platform.now();
    });
    platform.when([&] { return saidAt >= 0 && platform.now() >= saidAt + 1000; },
                  [&] { form->cmdPause.learnerClick(); });
    platform.when([&] { return platform.blockingYields() > 0; },
                  [&] {
                      haltedAt = platform.now();
                      form->cmdEnde.learnerClick();
                  });
    click(form->cmdSort);
    platform.onWrite(nullptr);
    ASSERT_GE(haltedAt, 0);
    EXPECT_LT(haltedAt - saidAt, 1500) << "the line takes 6.6 s to say";
}

TEST_F(ListeningPace, IsKeptForTheNextStart) {
    start("6");
    click(form->menAnsichtZuhoeren);
    EXPECT_EQ(platform.settings().at(kKeptPace), "1");
    form.reset();
    start("6");
    EXPECT_TRUE(form->menAnsichtZuhoeren.checked());
    click(form->menAnsichtZuhoeren);
    EXPECT_FALSE(form->menAnsichtZuhoeren.checked());
    EXPECT_EQ(platform.settings().at(kKeptPace), "0");
}

class KeptPace : public SortingWindow, public ::testing::WithParamInterface<const char*> {};

// A value written by hand, or by another version, leaves the pace as usual.
TEST_P(KeptPace, OtherThanOneIsTheUsualPace) {
    platform.rememberSetting(kKeptPace, GetParam());
    start("6");
    EXPECT_FALSE(form->menAnsichtZuhoeren.checked());
}

INSTANTIATE_TEST_SUITE_P(Values, KeptPace, ::testing::Values("0", "", "2", "ja", "1 ", "true"));

} // namespace
