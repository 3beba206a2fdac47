/*
 * Presses the pause button at chosen moments of a pass or before a sort, and checks where the pass
 * comes to a stand, what the window shows there and how it goes on. A click only sets the pause;
 * the pass runs on to its next pause point and waits there in blocking yields. The triggers and
 * the click on "&Weiter" must be registered before the pass starts, because Durchlauf and the sort
 * return only when they are done. The scheduled click also stores the window's state in a Halt,
 * which the test reads afterwards together with the recorded entries around the stop.
 */
#include "module/modzahlenreigen.h"
#include "record.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Far beyond the yields of any pass: while paused, the blocking yield runs on to it.
constexpr long kLater = 1'000'000;

// What the window shows where a paused pass stands still.
struct Halt {
    // Tells the pause points apart: 1275 and 870 while the marker waits under the right cell, 30
    // once it has slid back.
    float markerLeft, markerTop;
    bool markerShown;
    // The texts of the marker, the panel, the exchange label and the pause button, taken before
    // the click that ends the pause, as that click changes the button's caption.
    std::string marker, info, swapState, pauseCaption;
    std::vector<std::string> row;
    ui::Color colour1, colour2;
    float left1, left2;
    // Whether the sorted banner is visible; it is still hidden at a halt within a step, as the
    // tail is marked only after the comparisons.
    bool banner;
    // The last wait asked for before the halt, in milliseconds, or 0 if there was none.
    std::uint32_t lastSleep;
};

} // namespace

class Pausing : public SortingWindow {
protected:
    void SetUp() override { start("6"); }

    // Clicks the pause button as the learner would, from within the running pass, as soon as the
    // condition holds. The condition looks at the window's state and not at a count of yields, so
    // it still fits if the pass yields more or less often.
    void pauseWhen(std::function<bool()> condition) {
        platform.when(std::move(condition), [this] { form->cmdPause.learnerClick(); });
    }

    // Once the pass stands still, the learner first clicks the speed that is selected
    // already, which changes nothing, and then presses "&Weiter"; this is what the window
    // showed then.
    const std::optional<Halt>& weiterAfterTheHalt() {
        platform.atYield(kLater, [this] { form->optkurz.learnerClick(); });
        platform.atYield(kLater + 1, [this] {
            const frmZahlenreigen& f = *form;
            halt = Halt{
                f.lblVergleich.left(),    f.lblVergleich.top(),
                f.lblVergleich.visible(), f.lblVergleich.caption(),
                f.lblInfo.caption(),      f.lblTausch.caption(),
                f.cmdPause.caption(),     captions(),
                f.lblEl(1).backColor(),   f.lblEl(2).backColor(),
                f.lblEl(1).left(),        f.lblEl(2).left(),
                f.lblSortiert.visible(),  platform.sleeps().empty() ? 0 : platform.sleeps().back()};
            // Comes after the snapshot, because the press ends the pause and sets the caption back
            // to "&Warten".
            form->cmdPause.learnerClick();
        });
        return halt;
    }

    // The entries from `before` before the first blocking yield to `after` after it.
    static std::vector<std::string> aroundTheHalt(const Record& record, int before, int after) {
        // Gives before + 1 + after entries, so 2 and 4 give seven. If there is no blocking yield
        // or too few entries on either side, the result is empty and the caller's match fails,
        // instead of iterators running outside the list.
        const auto entries = record.motionsJoined();
        const auto halt = std::find(entries.begin(), entries.end(), "wait for event");
        if (halt == entries.end() || halt - entries.begin() < before ||
            entries.end() - halt <= after)
            return {};
        return std::vector<std::string>(halt - before, halt + after + 1);
    }

    // For tests that don't care whether the pass exchanged anything.
    void runPass(std::int32_t k) {
        bool exchanged = false;
        form->Durchlauf(k, exchanged);
    }

    // Filled by the second scheduled click. The tests assert that it holds a value before they
    // look inside, since a pass that never stood still leaves it empty.
    std::optional<Halt> halt;
};

using Condition = bool (*)(const frmZahlenreigen&);

// A moment in the marker's way out at which the pause is pressed.
struct Trigger {
    const char* name;
    Condition condition;
};

class PausingWhileTheMarkerGoesOut : public Pausing,
                                     public ::testing::WithParamInterface<Trigger> {};

// Pressing during the slide down or the slide right must lead to the same halt, since neither
// slide is broken off. At the halt the panel shows only the question, without the verdict, and the
// marker still has its question mark.
TEST_P(PausingWhileTheMarkerGoesOut, HaltsOnceItHasArrivedUnderTheRightCell) {
    setRow(*form, {"12345", "54321"});
    pauseWhen([this] { return GetParam().condition(*form); });
    const auto& halt = weiterAfterTheHalt();
    Record record(platform);
    runPass(1);

    ASSERT_TRUE(halt);
    // It has yielded once after the wait, and goes on with the wait before sliding back.
    EXPECT_THAT(aroundTheHalt(record, 2, 4),
                ElementsAre("sleep 8", "yield", "wait for event", "wait for event",
                            "cmdPause.Caption=&Warten", "sleep 8",
                            "lblVergleich.Left 1275..30 (28 steps)"));
    EXPECT_FLOAT_EQ(halt->markerLeft, 1275);
    EXPECT_FLOAT_EQ(halt->markerTop, 870);
    EXPECT_TRUE(halt->markerShown);
    EXPECT_EQ(halt->marker, "12345 ?");
    EXPECT_EQ(halt->info, "Vergleiche 12345 mit 54321");
    EXPECT_EQ(halt->pauseCaption, "&Weiter");
    EXPECT_EQ(halt->lastSleep, 8u);

    EXPECT_EQ(form->lblInfo.caption(),
              "Vergleiche 12345 mit 54321\r\n12345 liegt vor 54321\r\nTausch nicht notwendig");
    EXPECT_FALSE(form->Pause);
    EXPECT_EQ(form->cmdPause.caption(), "&Warten");
    EXPECT_EQ(platform.blockingYields(), 2);
}

INSTANTIATE_TEST_SUITE_P(Slides, PausingWhileTheMarkerGoesOut,
                         ::testing::Values(Trigger{"Down",
                                                   [](const frmZahlenreigen& f) {
                                                       // The slide from 480 to 870 takes 27 steps, about 14
                                                       // twips each on average, so several of them fall
                                                       // between 600 and 700 and the moment is not skipped.
                                                       return f.lblVergleich.visible() &&
                                                              f.lblVergleich.top() > 600 &&
                                                              f.lblVergleich.top() < 700;
                                                   }},
                                           Trigger{"Right",
                                                   [](const frmZahlenreigen& f) {
                                                       // A Top of 870 means that the slide down is over, so
                                                       // this moment lies in the slide to the right.
                                                       return f.lblVergleich.top() == 870 &&
                                                              f.lblVergleich.left() > 500 &&
                                                              f.lblVergleich.left() < 1000;
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pause point under the right cell has been passed by then, so the pass runs on through
// colouring, verdict and the 120 ms for reading before it stands still.
TEST_F(Pausing, WhileTheMarkerSlidesBackHaltsAfterTheExplanation) {
    setRow(*form, {"12345", "54321"});
    // The marker is also left of 1000 on its way out, starting at 30. The flag therefore first
    // notes that it has reached 1275, and only after that does a smaller Left mean the way back.
    // The lambda is mutable so that it can keep the flag from one call to the next.
    pauseWhen([this, arrived = false]() mutable {
        arrived = arrived || form->lblVergleich.left() == 1275;
        return arrived && form->lblVergleich.left() < 1000;
    });
    const auto& halt = weiterAfterTheHalt();
    Record record(platform);
    runPass(1);

    ASSERT_TRUE(halt);
    // After the halt it yields once more before the wait.
    EXPECT_THAT(aroundTheHalt(record, 2, 4),
                ElementsAre("yield", "sleep 120", "wait for event", "wait for event",
                            "cmdPause.Caption=&Warten", "yield", "sleep 40"));
    EXPECT_FLOAT_EQ(halt->markerLeft, 30);
    EXPECT_EQ(halt->marker, "12345 !");
    EXPECT_TRUE(halt->markerShown);
    EXPECT_EQ(halt->colour1, kWeiss);
    EXPECT_EQ(halt->colour2, kHellblau);
    EXPECT_EQ(halt->info,
              "Vergleiche 12345 mit 54321\r\n12345 liegt vor 54321\r\nTausch nicht notwendig");
    EXPECT_EQ(halt->lastSleep, 120u);
    EXPECT_FALSE(halt->banner);

    EXPECT_FALSE(form->lblVergleich.visible());
    EXPECT_TRUE(form->lblSortiert.visible());
    EXPECT_EQ(platform.blockingYields(), 2);
}

// A turn is never left half done: the cells finish their circle, swap captions, return to their
// places and get their colours before the pass stands still. The learner thus sees the new order
// in the row while it is paused.
TEST_F(Pausing, DuringARotationHaltsOnceTheExchangeIsComplete) {
    setRow(*form, {"54321", "12345"});
    // The cells rest at a Top of 480, so cell 1 is above 400 only while a turn lifts it.
    pauseWhen([this] { return form->lblEl(1).top() < 400; });
    const auto& halt = weiterAfterTheHalt();
    Record record(platform);
    runPass(1);

    ASSERT_TRUE(halt);
    // The exchange is counted in the caption and the counts line before the pass stands still.
    EXPECT_THAT(aroundTheHalt(record, 5, 3),
                ElementsAre("lblTausch.Caption=\r\ngetauscht", "lblEl(2).BackColor=FFC0C0",
                            "lblEl(1).BackColor=FFFFFF",
                            "frmZahlenreigen.Caption=Bubblesort (Demo) \u2013 1 Vergleich, 1 "
                            "Vertauschung",
                            "lblZaehler.Caption=1 Vergleich,\r\n1 Vertauschung", "wait for event",
                            "wait for event", "cmdPause.Caption=&Warten",
                            "lblEl(2).BackColor=FFC0C0"));
    EXPECT_EQ(halt->row[0], "12345");
    EXPECT_EQ(halt->row[1], "54321");
    EXPECT_FLOAT_EQ(halt->left1, 30);
    EXPECT_FLOAT_EQ(halt->left2, 1274);
    EXPECT_EQ(halt->colour1, kWeiss);
    EXPECT_EQ(halt->colour2, kHellblau);
    EXPECT_EQ(halt->swapState, "\r\ngetauscht");
    // The marker was hidden before the turn began, so it is missing here, unlike at the other
    // halts.
    EXPECT_FALSE(halt->markerShown);
    EXPECT_FALSE(halt->banner);

    EXPECT_TRUE(form->lblSortiert.visible());
    EXPECT_EQ(platform.blockingYields(), 2);
}

// The sort does not clear a pause set beforehand. It begins, shows its first comparison and stands
// still once the marker is under cell 2; after the press it runs to its end without another halt.
TEST_F(Pausing, ASortStartedWhilePausedHaltsAtItsFirstPausePoint) {
    click(form->cmdPause);
    ASSERT_TRUE(form->Pause);
    // Taken before the sort, as the row may be in another order afterwards. The halt comes before
    // any exchange, so the panel names the first two of these texts whichever is larger.
    const auto start = captions();
    platform.clearSleeps();
    const auto& halt = weiterAfterTheHalt();
    Record record(platform);
    click(form->cmdSort);

    ASSERT_TRUE(halt);
    EXPECT_THAT(aroundTheHalt(record, 3, 2),
                ElementsAre("lblVergleich.Left 30..1275 (28 steps)", "sleep 8", "yield",
                            "wait for event", "wait for event", "cmdPause.Caption=&Warten"));
    EXPECT_EQ(halt->info, "Vergleiche " + start[0] + " mit " + start[1]);
    EXPECT_FLOAT_EQ(halt->markerLeft, 1275);
    EXPECT_FLOAT_EQ(halt->markerTop, 870);
    EXPECT_EQ(halt->pauseCaption, "&Weiter");
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_EQ(platform.blockingYields(), 2);
}

// Pressed with no sort running, the button still switches the flag and its caption together. An
// odd number of presses leaves the window paused with "&Weiter" showing.
TEST_F(Pausing, TheCaptionNamesWhatTheNextPressDoes) {
    std::vector<std::string> captionsShown;
    std::vector<bool> paused;
    for (int press = 0; press < 3; ++press) {
        click(form->cmdPause);
        captionsShown.push_back(form->cmdPause.caption());
        paused.push_back(form->Pause);
    }
    EXPECT_THAT(captionsShown, ElementsAre("&Weiter", "&Warten", "&Weiter"));
    EXPECT_THAT(paused, ElementsAre(true, false, true));
}

// The number of steps is fixed when a turn begins, so the click in the middle leaves the first
// turn at 61 steps and the second has 181. The two exchanges carry 54321 from cell 1 to cell 3.
TEST_F(Pausing, SlowChosenDuringARotationAppliesFromTheNextOne) {
    setRow(*form, {"54321", "12345", "11111"});
    // Only the first turn moves cell 1, so the click falls into that turn.
    platform.when([this] { return form->lblEl(1).top() < 400; },
                  [this] { form->optlangsam.learnerClick(); });
    Record record(platform);
    runPass(2);

    std::vector<std::string> turns, waits;
    // The click on "langsam" comes in the middle of the first turn.
    for (const std::string& entry : Record::joined(record.only({"lblEl(", "sleep", "yield"}))) {
        if (entry.rfind("turn ", 0) == 0)
            turns.push_back(entry);
        // Leaves out the 1 ms waits between the steps of a motion, which are the same at both
        // speeds, and keeps the five longer waits of each comparison.
        if (entry.rfind("sleep ", 0) == 0 && entry != "sleep 1")
            waits.push_back(entry);
    }
    EXPECT_THAT(turns, ElementsAre("turn lblEl(1)+lblEl(2) (61 steps)",
                                   "turn lblEl(2)+lblEl(3) (181 steps)"));
    // The first step has waited all its waits before its turn; the second waits 20 times as
    // long.
    EXPECT_THAT(waits, ElementsAreArray<std::string>({"sleep 8", "sleep 8", "sleep 8", "sleep 40",
                                                      "sleep 8", "sleep 160", "sleep 160",
                                                      "sleep 160", "sleep 800", "sleep 160"}));
    EXPECT_EQ(captions()[0], "12345");
    EXPECT_EQ(captions()[1], "11111");
    EXPECT_EQ(captions()[2], "54321");
}
