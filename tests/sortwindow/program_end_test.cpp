// The end of the program at any moment: from "&Ende", "&Beenden" or the close box, in the
// middle of a sort, while paused, while the manual is open.
#include "module/modzahlenreigen.h"
#include "sorting_window.h"

#include <gmock/gmock.h>
#include <ostream>

using ::testing::IsEmpty;

namespace {

// The order counts: name() uses the values as indexes into its texts, and endPoints() casts 0, 1
// and 2 to a Way.
enum class Way { Ende, Beenden, CloseBox };

// Where the end comes, as a fraction of the yields of the whole sort.
constexpr double kShares[] = {0.0, 0.07, 0.19, 0.33, 0.5, 0.61, 0.78, 0.9, 1.0};

struct EndPoint {
    Mode mode;
    Speed speed;
    double share;
    Way way;
};

// Becomes part of the test's name, where GoogleTest takes no blanks or punctuation, hence
// "NormalSchnellAt7PercentBeenden". The arrays must follow the order of the enumerators. The cast
// cuts off rather than rounds, so a share of 0.29 would show as 28.
std::string name(const EndPoint& p) {
    const char* modes[] = {"Normal", "Rekursiv", "Optimiert"};
    const char* speeds[] = {"Schnell", "Langsam"};
    const char* ways[] = {"Ende", "Beenden", "CloseBox"};
    return std::string(modes[static_cast<int>(p.mode)]) + speeds[static_cast<int>(p.speed)] + "At" +
           std::to_string(static_cast<int>(p.share * 100)) + "Percent" +
           ways[static_cast<int>(p.way)];
}

// GoogleTest finds this through the namespace of EndPoint and prints the name in a failure instead
// of the bytes of the struct.
void PrintTo(const EndPoint& p, std::ostream* out) {
    *out << name(p);
}

// Three modes, two speeds and nine shares make 54 points. The ways take turns instead of
// multiplying the number by three. As nine is a multiple of three, a share meets the same way in
// each mode and speed: 0.0 Ende, 0.07 Beenden, 0.19 CloseBox, 0.33 Ende again.
std::vector<EndPoint> endPoints() {
    std::vector<EndPoint> points;
    int i = 0;
    for (Mode mode : {Mode::Normal, Mode::Rekursiv, Mode::Optimiert})
        for (Speed speed : {Speed::Schnell, Speed::Langsam})
            for (double share : kShares)
                points.push_back({mode, speed, share, static_cast<Way>(i++ % 3)});
    return points;
}

} // namespace

class ProgramEnd : public SortingWindow {
protected:
    void SetUp() override {
        start("12");
        platform.onWrite([this](const ui::Component& component, ui::Property) {
            // Ending hides the windows, then tells the event loop to quit: from then on nothing.
            if (platform.quitRequested())
                afterTheEnd.push_back(component.displayName());
        });
    }
    // The handler captures this and fills afterTheEnd, which is destroyed before the base fixture.
    // It is taken off here so that a write during the later teardown cannot reach a vector that is
    // gone.
    void TearDown() override { platform.onWrite(nullptr); }

    // The tests call this from an atYield handler, so the end arrives nested inside the click that
    // is still running the sort.
    void endBy(Way way) {
        switch (way) {
        case Way::Ende:
            form->cmdEnde.learnerClick();
            break;
        case Way::Beenden:
            form->menProgrammBeenden.learnerClick();
            break;
        case Way::CloseBox:
            form->learnerClose();
            break;
        }
    }

    // To be called once the outer click has returned; only then can the event depth be back at 0.
    // The clicks at the end try a sort and the manual on the ended program, and a control that
    // still wrote a property would show up in afterTheEnd.
    void expectEnded() {
        EXPECT_TRUE(platform.ended());
        EXPECT_TRUE(platform.quitRequested());
        EXPECT_FALSE(form->visible());
        EXPECT_THAT(afterTheEnd, IsEmpty());
        EXPECT_EQ(ui::learnerEventDepth(), 0);
        // Nothing reacts any more.
        click(form->cmdSort);
        click(form->menHilfeInhalt);
        EXPECT_THAT(afterTheEnd, IsEmpty());
    }

    // The components written to after the quit was requested, by name, so that a failure says
    // which one was touched.
    std::vector<std::string> afterTheEnd;
};

class EndingMidSort : public ProgramEnd, public ::testing::WithParamInterface<EndPoint> {};

TEST_P(EndingMidSort, AbandonsTheAnimationWhereItStands) {
    const EndPoint& p = GetParam();
    choose(p.mode, p.speed);

    // How many yields the whole sort of this row takes, measured on a twin of the row.
    long total = 0;
    {
        // The yields depend on the row, so it is kept and put back after the measuring sort. New
        // data in between takes the window out of its sorted state; the second sort then starts
        // from the same values.
        const auto row = captions();
        const long before = platform.yields();
        click(form->cmdSort);
        total = platform.yields() - before;
        pressNeueDaten("12");
        click(form->cmdOk);
        for (int i = 1; i <= 12; ++i)
            form->lblEl(i).setCaption(row[static_cast<std::size_t>(i - 1)]);
    }
    // With too few yields the shares would fall together on the same moments.
    ASSERT_GT(total, 100);

    // Counted from the start of the sort: with 1000 yields a share of 0.33 ends at the 330th and
    // 1.0 at the last. Share 0.0 would give 0, a yield already past, and is raised to the first
    // one.
    const long endAt = std::max(1L, static_cast<long>(p.share * static_cast<double>(total)));
    std::vector<std::string> rowAtTheEnd;
    // Set before the click, which returns only when the sort is over. The row is read before the
    // end is triggered, so an exchange made while the sort unwinds would show as a difference
    // below.
    platform.atYield(platform.yields() + endAt, [&] {
        rowAtTheEnd = captions();
        endBy(p.way);
    });
    click(form->cmdSort);

    expectEnded();
    EXPECT_EQ(captions(), rowAtTheEnd);
    EXPECT_NE(form->lblInfo.caption(), "Sortieren beendet");
}

INSTANTIATE_TEST_SUITE_P(AcrossTheSort, EndingMidSort, ::testing::ValuesIn(endPoints()),
                         [](const auto& info) { return name(info.param); });

TEST_F(ProgramEnd, WhilePausedEndsWithoutGoingOn) {
    // The pause comes well before the end, so that the sort is waiting when the end arrives.
    platform.atYield(platform.yields() + 150, [this] { form->cmdPause.learnerClick(); });
    // While paused, time runs on to the next action: the end.
    platform.atYield(platform.yields() + 100'000, [this] { form->cmdEnde.learnerClick(); });
    click(form->cmdSort);
    // The end must not work by lifting the pause, which would let the sort run on.
    EXPECT_TRUE(form->Pause);
    EXPECT_GT(platform.blockingYields(), 0);
    expectEnded();
}

class EndingFromAStep : public ProgramEnd, public ::testing::WithParamInterface<Way> {};

TEST_P(EndingFromAStep, EndsAtOnceWithoutGoingOnToTheNextPausePoint) {
    // Halted by "&Einzelschritt" at the first pause point, then at the second, then the end.
    platform.atYield(platform.yields() + 100'000,
                     [this] { form->menDatenEinzelschritt.learnerClick(); });
    platform.atYield(platform.yields() + 200'000, [this] { endBy(GetParam()); });
    click(form->menDatenEinzelschritt);
    // One blocking wait for each of the two halts. A third would mean that the end had let the
    // sort go on to another pause point.
    EXPECT_EQ(platform.blockingYields(), 2);
    EXPECT_TRUE(form->Pause);
    expectEnded();
    EXPECT_NE(form->lblInfo.caption(), "Sortieren beendet");
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingFromAStep,
                         ::testing::Values(Way::Ende, Way::Beenden, Way::CloseBox),
                         [](const auto& info) {
                             return std::string(info.param == Way::Ende      ? "Ende"
                                                : info.param == Way::Beenden ? "Beenden"
                                                                             : "CloseBox");
                         });

TEST_F(ProgramEnd, WhileTheManualIsOpenInTheMiddleOfASort) {
    platform.atYield(platform.yields() + 100, [this] { form->menHilfeInhalt.learnerClick(); });
    platform.atYield(platform.yields() + 300, [this] { form->menProgrammBeenden.learnerClick(); });
    click(form->cmdSort);
    // Checked before expectEnded(), which clicks the manual's entry once more.
    EXPECT_EQ(platform.helpCalls().size(), 1u);
    expectEnded();
}

// An ended program cannot be ended again, so each way gets a platform and a window of its own.
// endBy() and expectEnded() work on the fixture's form and are therefore spelled out here for the
// local window.
TEST_F(ProgramEnd, OutsideASortFromEachWay) {
    for (Way way : {Way::Ende, Way::Beenden, Way::CloseBox}) {
        ui::ScriptedPlatform own;
        afterTheEnd.clear();
        own.onWrite([&](const ui::Component& component, ui::Property) {
            if (own.quitRequested())
                afterTheEnd.push_back(component.displayName());
        });
        own.answerInputBox("6");
        // Declared after the platform and so destroyed before it, while the platform it reports to
        // still exists.
        frmZahlenreigen window;
        ui::deliverLearnerEvent([&] { window.show(); });
        ui::deliverLearnerEvent([&] {
            switch (way) {
            case Way::Ende:
                window.cmdEnde.learnerClick();
                break;
            case Way::Beenden:
                window.menProgrammBeenden.learnerClick();
                break;
            case Way::CloseBox:
                window.learnerClose();
                break;
            }
        });
        EXPECT_TRUE(own.ended());
        EXPECT_TRUE(own.quitRequested());
        EXPECT_FALSE(window.visible());
        EXPECT_THAT(afterTheEnd, IsEmpty());
    }
}
