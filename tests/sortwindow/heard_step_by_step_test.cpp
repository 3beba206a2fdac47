// What a listener hears stepping through a sort with F8 and back with Shift+F8: at every pause
// point the line of what the window shows there (the question, the decision, the row after an
// exchange), each pass's end as the banner grows, and after a step back the line of the point
// arrived at, never an older one.
#include "record.h"
#include "sorting_window.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// 12 and 3 compare one way as texts and the other as numbers; the first pass exchanges two
// pairs and leaves 100 where it was.
const std::vector<std::string> kRow{"5", "12", "3", "40", "7", "100"};

// A key the learner presses at a halt, and every line heard from then until the next halt.
struct Step {
    char key;
    std::vector<std::string> heard;
};

class HeardStepByStep : public SortingWindow {
protected:
    void SetUp() override {
        start("6");
        setRow(*form, kRow);
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            if (property == ui::Property::Announcement)
                heard.back().push_back(component.announcement());
        });
    }
    void TearDown() override { platform.onWrite(nullptr); }

    // Each halt is answered by the next key of `steps`: 'F' F8, 'B' Shift+F8, 'W' "&Weiter";
    // a halt beyond them by F8.
    void answerHalts(const std::vector<Step>& steps, std::size_t next = 1) {
        platform.when([this] { return platform.blockingYields() > seen; },
                      [this, &steps, next] {
                          seen = platform.blockingYields();
                          heard.emplace_back();
                          const char key = next < steps.size() ? steps[next].key : 'F';
                          if (key == 'F')
                              form->menDatenEinzelschritt.learnerClick();
                          else if (key == 'B')
                              form->menDatenSchrittZurueck.learnerClick();
                          else
                              form->cmdPause.learnerClick();
                          answerHalts(steps, next + 1);
                      });
    }

    long seen = 0;
    std::vector<std::vector<std::string>> heard{{}};
};

TEST_F(HeardStepByStep, EveryPausePointSaysWhatItShowsForwardAndBack) {
    const std::vector<Step> steps{
        // F8 starts the sort and halts at the marker under the second cell.
        {'F', {"Weiter", "Vergleiche 5 mit 12"}},
        {'F', {"5 vor 12, kein Tausch"}},
        {'F', {"Vergleiche 12 mit 3"}},
        {'F', {"12 hinter 3, Tausch"}},
        {'F', {"getauscht: 5 3 12 40 7 100"}},
        {'F', {"Vergleiche 12 mit 40"}},
        {'F', {"12 vor 40, kein Tausch"}},
        {'F', {"Vergleiche 40 mit 7"}},
        {'F', {"40 hinter 7, Tausch"}},
        {'F', {"getauscht: 5 3 12 7 40 100"}},
        {'F', {"Vergleiche 40 mit 100"}},
        {'F', {"40 vor 100, kein Tausch"}},
        // Over the pass's end into the next pass.
        {'F', {"Durchlauf 1 fertig, sortiert ab Zelle 6", "Vergleiche 5 mit 3"}},
        // Back to each kind of pause point, over the pass's end.
        {'B', {"40 vor 100, kein Tausch"}},
        {'B', {"Vergleiche 40 mit 100"}},
        {'B', {"getauscht: 5 3 12 7 40 100"}},
        {'B', {"40 hinter 7, Tausch"}},
        {'B', {"Vergleiche 40 mit 7"}},
        // Forward again, each line as the first time.
        {'F', {"40 hinter 7, Tausch"}},
        {'F', {"getauscht: 5 3 12 7 40 100"}},
        {'F', {"Vergleiche 40 mit 100"}},
        {'F', {"40 vor 100, kein Tausch"}},
        {'F', {"Durchlauf 1 fertig, sortiert ab Zelle 6", "Vergleiche 5 mit 3"}},
        {'F', {"5 hinter 3, Tausch"}},
        {'F', {"getauscht: 3 5 12 7 40 100"}},
        // "&Weiter": the rest runs, a line for each decision and each pass's end.
        {'W',
         {"Warten", "5 vor 12, kein Tausch", "12 hinter 7, Tausch", "12 vor 40, kein Tausch",
          "Durchlauf 2 fertig, sortiert ab Zelle 5", "3 vor 5, kein Tausch", "5 vor 7, kein Tausch",
          "7 vor 12, kein Tausch", "Durchlauf 3 fertig, sortiert ab Zelle 4",
          "3 vor 5, kein Tausch", "5 vor 7, kein Tausch", "Durchlauf 4 fertig, sortiert ab Zelle 3",
          "3 vor 5, kein Tausch", "Durchlauf 5 fertig, sortiert ab Zelle 2", "Sortieren beendet"}}};
    answerHalts(steps);
    click(form->menDatenEinzelschritt);

    ASSERT_EQ(heard.size(), steps.size());
    for (std::size_t n = 0; n < steps.size(); ++n)
        EXPECT_EQ(heard[n], steps[n].heard) << "after key " << n + 1 << ", " << steps[n].key;
    EXPECT_EQ(captions(), (std::vector<std::string>{"3", "5", "7", "12", "40", "100"}));
}

} // namespace
