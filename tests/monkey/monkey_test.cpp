// A learner who clicks, chooses and types at random, at any moment: between sorts and in the
// middle of an animation in either window. After every action nothing may be lost or doubled,
// and whenever everything has settled the controls must stand as their reactions leave them.
#include "graphwindow/frmgrafisch.h"
#include "module/modzahlenreigen.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/scripted/scriptedplatform.h"
#include "ui/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A target for the whole game, not for one round: a single round can use up many actions when its
// reaction animates for long and the learner keeps acting inside it.
constexpr long kActionsPerGame = 2500;
// At about one yield in this many the learner acts in the middle of an animation.
constexpr int kYieldsPerAction = 300;

// An invariant broke: the game stops at once, so the first fault is the one reported.
struct InvariantBroken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message is put together before the call, also when the condition holds, so building it must
// be possible in every state that can be checked.
void require(bool holds, const std::string& what) {
    if (!holds)
        throw InvariantBroken(what);
}

// Something the learner can reach at this moment, and what reaching it does.
struct Action {
    // More than a label: handle() looks for "answering" after a control's name in it to find the
    // actions that must raise the count prompt. Changing the wording in one place would silently
    // switch that check off.
    std::string name;
    std::function<void()> act;
    // The values of the row or of the bars are made anew: what follows is checked against them.
    bool newRow = false;
    bool newValues = false;
    bool graphSorted = false;
};

// One run of the program under a random learner. play() starts it and delivers handle() round
// after round; during a reaction, onEachYield() can schedule further calls of handle(), so actions
// interrupt one another. The snapshots of row and bars are renewed by the actions that make new
// values, and everything else is measured against them. checkAlways() has to hold even in the
// middle of a reaction, checkAtRest() just between rounds.
class Game {
public:
    Game(std::uint32_t seed, long target) : random_(seed), target_(target) {}

    void play();
    long actionsDone() const { return actionsDone_; }
    std::string lastActions() const;

private:
    // Draws from 0 to n - 1, so n must be at least 1. All random choices go through here, which is
    // what lets a seed repeat a game.
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class T> const T& oneOf(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(roll(static_cast<int>(choices.size())))];
    }
    std::string randomText();
    std::string answerToThePrompt();

    void onEachYield();
    void handle();
    void endTheProgram();
    std::vector<Action> reachable();
    void collect(ui::Container& container, std::vector<Action>& actions);
    void collectMenu(const std::vector<ui::MenuEntry*>& entries, std::vector<Action>& actions);

    frmZahlenreigen& sortingWindow() { return *form_; }
    frmGrafisch* graph() { return form_->Grafikfenster.get(); }

    std::vector<std::string> row();
    std::vector<std::int32_t> values();
    void checkAlways();
    void checkAtRest();

    std::mt19937 random_;
    long target_;
    ui::ScriptedPlatform platform_;
    std::unique_ptr<frmZahlenreigen> form_;
    long actionsDone_ = 0;
    // The number of blocking yields at the last look. onEachYield() compares it with the
    // platform's number to tell a paused animation from a running one.
    long blockingSeen_ = 0;
    long writesAfterTheEnd_ = 0;
    bool graphSorted_ = false;
    // The texts of the row in sorted order, as they stood after the last action that made a new
    // row. A sort may move them about but must leave this collection as it is.
    std::vector<std::string> rowTakenOver_;
    std::vector<std::int32_t> valuesTakenOver_;
    std::deque<std::string> recent_;
};

// The order by text instead of by number does no harm: both sides of a comparison are sorted the
// same way, and equal collections then become equal lists.
std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::vector<std::int32_t> sorted(std::vector<std::int32_t> values) {
    std::sort(values.begin(), values.end());
    return values;
}

std::string Game::randomText() {
    static const std::vector<std::string> characters{
        "0",      "1",      "5", "7", "9", "-", "+",   ",",      ".",          "E",
        "e",      " ",      "a", "Z", "x", "&", "<b>", "\u00C4", "\u00F6",     "\u00DF",
        "\u20AC", "\u00A0", "!", "#", "'", "%", "\t",  "\n",     "\U0001F600", "\U0001F44D"};
    // Now and then longer than a box holds: the box must refuse it whole.
    const int length = roll(8) == 0 ? 10 + roll(4) : roll(10);
    // One text in eight has 10 to 13 pieces, the others 0 to 9, so the empty text occurs too. A
    // piece may be several characters long.
    std::string text;
    for (int i = 0; i < length; ++i)
        text += oneOf(characters);
    return text;
}

std::string Game::answerToThePrompt() {
    static const std::vector<std::string> special{
        "",           "6",  "12",   "8",     "0",     "-4",     "20",  "1E3",       "7,5", "6.5",
        " 9 ",        "+7", "1E12", "-1E12", "1E400", "-1E400", "abc", "nan",       "inf", "0x10",
        "2147483648", "9,", ",5",   "1e-3",  "1.000", "\u00C4", "  ",  "\U0001F600"};
    switch (roll(4)) {
    case 0:
        // Gives -4 to 15, so the allowed counts 6 to 12 come up along with values on both sides of
        // them.
        return std::to_string(roll(20) - 4);
    case 1:
        return std::string(static_cast<std::size_t>(50 + roll(400)), '9');
    case 2:
        return randomText();
    default:
        return oneOf(special);
    }
}

std::string Game::lastActions() const {
    std::string text;
    for (const std::string& entry : recent_)
        text += "\n  " + entry;
    return text;
}

// Gathers the actions of one container and, by recursion, of those inside it. Answers, texts and
// directions are drawn for every control, also for those not chosen in the end, so a new control
// in a window changes the whole course of a game for a given seed.
void Game::collect(ui::Container& container, std::vector<Action>& actions) {
    const bool inSortingWindow = &container.form() == form_.get();
    for (ui::Control* control : container.children()) {
        if (auto* inner = dynamic_cast<ui::Container*>(control))
            collect(*inner, actions);
        // Containers have been entered above before this test, so each inner control is asked for
        // itself whether it can be used.
        if (!control->isUsable())
            continue;
        const std::string name = container.form().name() + "." + control->displayName();
        if (auto* button = dynamic_cast<ui::CommandButton*>(control)) {
            if (inSortingWindow && button == &form_->cmdEnde)
                continue;
            Action action{name, [button] { button->learnerClick(); }};
            if (inSortingWindow && button == &form_->cmdNeu) {
                // The name shows at most the first 20 bytes, since an answer can have hundreds of
                // digits; the action itself keeps the full text.
                const std::string answer = answerToThePrompt();
                action.name += " answering \"" + answer.substr(0, 20) + "\"";
                action.act = [this, button, answer] {
                    platform_.answerInputBox(answer);
                    button->learnerClick();
                };
            }
            action.newRow =
                inSortingWindow && (button == &form_->cmdNeu || button == &form_->cmdOk);
            // Null until the graph window has been made, so it is tested before the addresses of
            // its buttons are compared.
            frmGrafisch* g = graph();
            action.newValues =
                !inSortingWindow && g && (button == &g->cmdNeu || button == &g->cmdAlteWerte);
            action.graphSorted =
                !inSortingWindow && g &&
                (button == &g->cmdSort || button == &g->cmdAlt1 || button == &g->cmdAlt2);
            actions.push_back(std::move(action));
        } else if (auto* option = dynamic_cast<ui::OptionButton*>(control)) {
            actions.push_back({name, [option] { option->learnerClick(); }});
            // Each list offers one direction per option, so an option has two entries in it: a
            // click and an arrow key.
            const int step = roll(2) == 0 ? 1 : -1;
            actions.push_back({name + " arrow " + std::to_string(step),
                               [option, step] { option->learnerArrow(step); }});
        } else if (auto* box = dynamic_cast<ui::CheckBox*>(control)) {
            actions.push_back({name, [box] { box->learnerClick(); }});
        } else if (auto* field = dynamic_cast<ui::TextBox*>(control)) {
            const std::string text = randomText();
            const int caret = roll(12);
            actions.push_back({name + " typing \"" + text + "\"", [field, text, caret] {
                                   // A learner has to enter a box before typing, so the focus
                                   // moves first and its effects on the control left behind come
                                   // before the edit.
                                   field->form().learnerFocus(*field);
                                   field->learnerEdit(text, caret);
                               }});
        }
    }
}

void Game::collectMenu(const std::vector<ui::MenuEntry*>& entries, std::vector<Action>& actions) {
    for (ui::MenuEntry* entry : entries) {
        if (!entry->entries().empty()) {
            collectMenu(entry->entries(), actions);
            continue;
        }
        // Like "&Ende" in collect(), this entry would stop the game short of its target;
        // endTheProgram() uses it instead.
        if (entry == &form_->menProgrammBeenden || !entry->isUsable())
            continue;
        Action action{"menu " + entry->name(), [entry] { entry->learnerClick(); }};
        if (entry == &form_->menDatenNeu) {
            const std::string answer = answerToThePrompt();
            action.name += " answering \"" + answer.substr(0, 20) + "\"";
            action.act = [this, entry, answer] {
                platform_.answerInputBox(answer);
                entry->learnerClick();
            };
            action.newRow = true;
        }
        // A prepared row or set is a new one, and so is the set of the last run brought back.
        if (entry->parentEntry() == &form_->menDatenBeispiele)
            action.newRow = true;
        // The graph window has to exist before the address of its menu can be taken. Without the
        // flag the next comparison would go against the old set and report its values as lost.
        if (frmGrafisch* g = graph(); g && entry->parentEntry() == &g->menBalken)
            action.newValues = true;
        actions.push_back(std::move(action));
    }
}

std::vector<Action> Game::reachable() {
    std::vector<Action> actions;
    for (ui::Form* window : ui::Form::all()) {
        if (!window->visible())
            continue;
        collect(*window, actions);
        collectMenu(window->menuBar(), actions);
        // Context menus are held apart from the menu bar, so their entries need a walk of their
        // own to come into the choice.
        for (ui::ContextMenu* menu : window->contextMenus())
            collectMenu(menu->entries(), actions);
        actions.push_back({window->name() + " Tab", [window] { window->learnerTab(); }});
        // The sorting window's close box ends the program, so it is left out here and used by
        // endTheProgram().
        if (window != form_.get())
            actions.push_back({window->name() + " closed by the window system",
                               [window] { window->learnerClose(); }});
    }
    return actions;
}

void Game::onEachYield() {
    if (platform_.ended())
        return;
    // The two numbers differ when a blocking yield has come since the last look. In that case no
    // die is rolled: nobody else would wake the paused animation.
    const bool blocked = platform_.blockingYields() != blockingSeen_;
    blockingSeen_ = platform_.blockingYields();
    // A paused animation waits for the learner, who always does something then.
    if (blocked || roll(kYieldsPerAction) == 0)
        platform_.atYield(platform_.yields(), [this] { handle(); });
}

// Does one random action, then renews the snapshots it made stale and checks the rest against
// them. The order matters: a check before the renewal would compare new values with the old ones.
// It can be on the stack several times, once for each action that interrupted another.
void Game::handle() {
    if (actionsDone_ >= target_) {
        endTheProgram();
        return;
    }
    std::vector<Action> actions = reachable();
    require(!actions.empty(), "nothing a learner could reach");
    const Action& action = oneOf(actions);
    // Counted and logged before it runs, so an action that fails is already in the log, ahead of
    // those nested inside it.
    ++actionsDone_;
    recent_.push_back(std::to_string(actionsDone_) + ": " + action.name);
    if (recent_.size() > 30)
        recent_.pop_front();

    const bool graphBefore = graph() != nullptr;
    const std::size_t promptsBefore = platform_.prompts().size();
    action.act();
    // After the end the checks on visible windows no longer apply; play() tests that state by
    // itself.
    if (platform_.ended())
        return;
    if (action.newRow)
        rowTakenOver_ = sorted(row());
    // The second condition covers the action that first makes the graph window: its bars are new,
    // though the action has no flag for them.
    if (action.newValues || (!graphBefore && graph()))
        valuesTakenOver_ = sorted(values());
    if (action.graphSorted)
        graphSorted_ = true;
    if (action.name.find("cmdNeu answering") != std::string::npos ||
        action.name.find("menDatenNeu answering") != std::string::npos)
        require(platform_.prompts().size() == promptsBefore + 1, "the count prompt was not asked");
    checkAlways();
}

// The way out: the sorting window's "&Ende", "&Beenden" or close box; from the graph window
// first back through "&Ok", as soon as it can be pressed.
void Game::endTheProgram() {
    frmZahlenreigen& s = sortingWindow();
    if (s.visible()) {
        recent_.push_back("the end");
        switch (roll(3)) {
        case 0:
            s.cmdEnde.learnerClick();
            break;
        case 1:
            s.menProgrammBeenden.learnerClick();
            break;
        default:
            s.learnerClose();
        }
        require(platform_.ended(), "the program went on after the end");
    } else if (graph() && graph()->cmdOk.isUsable()) {
        // Ending takes two calls from here: this one returns to the row, and a later one finds the
        // sorting window visible. With "&Ok" out of reach the call does nothing and is repeated at
        // the next chance.
        recent_.push_back("back to the row to end");
        graph()->cmdOk.learnerClick();
    }
}

std::vector<std::string> Game::row() {
    std::vector<std::string> texts;
    for (int i = 1; i <= sortingWindow().einstellungen.Anzahl; ++i)
        texts.push_back(form_->lblEl(i).caption());
    return texts;
}

// Leaves out element 0, as the bars count from 1. The graph window must exist, since the pointer
// is used without a test.
std::vector<std::int32_t> Game::values() {
    return std::vector<std::int32_t>(graph()->Wert.begin() + 1, graph()->Wert.end());
}

// What holds at every moment, also in the middle of an animation.
void Game::checkAlways() {
    frmZahlenreigen& s = sortingWindow();
    require(sortingWindow().einstellungen.Anzahl >= 6 && sortingWindow().einstellungen.Anzahl <= 12,
            "the count left 6 to 12: " + std::to_string(sortingWindow().einstellungen.Anzahl));
    require(s.lblEl.count() == sortingWindow().einstellungen.Anzahl &&
                s.txtEl.count() == sortingWindow().einstellungen.Anzahl,
            "the row has other cells or boxes than its count");
    // Compares without regard to order, so it can hold in the middle of a sort. It also demands
    // that an exchange is complete, with no value standing twice, whenever the learner gets to
    // act.
    require(sorted(row()) == rowTakenOver_,
            "the row lost or doubled a value of those last taken over");
    for (int i = 1; i <= sortingWindow().einstellungen.Anzahl; ++i)
        require(ui::characterCount(s.txtEl(i).text()) <= 9,
                "box " + std::to_string(i) + " holds more than 9 characters");

    frmGrafisch* g = graph();
    require(!(s.visible() && g && g->visible()), "both windows are shown together");
    if (!g)
        return;
    require(sorted(values()) == valuesTakenOver_,
            "the bars lost or doubled a value of the last set");
    // For example, bar 2 with the value 3000 stands at x = 60 + 105 = 165, ends 3000 above the
    // base line and has the colour 128, as 3000 * 255 / 6000 = 127.5 and nearbyint by default goes
    // to the even neighbour.
    for (int i = 1; i <= frmGrafisch::kBalken; ++i) {
        const ui::Line& bar = g->linEL(i);
        const std::int32_t value = g->Wert[static_cast<std::size_t>(i)];
        const bool standsRight =
            bar.x1() == 60.0f + 105.0f * static_cast<float>(i - 1) && bar.x2() == bar.x1() &&
            bar.y1() == frmGrafisch::Grundlinie &&
            bar.y2() == frmGrafisch::Grundlinie - static_cast<float>(value) &&
            bar.borderColor() == static_cast<ui::Color>(std::nearbyint(value * 255.0 / 6000.0));
        require(standsRight, "bar " + std::to_string(i) + " does not show its value " +
                                 std::to_string(value) + " at its place");
    }
}

// What holds whenever no reaction runs: the row at its places, the controls as the mode, data
// entry and pause reactions leave them, one window shown.
void Game::checkAtRest() {
    frmZahlenreigen& s = sortingWindow();
    frmGrafisch* g = graph();
    // Unequal means exactly one of the two is shown: both and none fail alike. A graph window not
    // yet made counts as hidden.
    require(s.visible() != (g && g->visible()), "not exactly one window is shown");
    for (int i = 1; i <= sortingWindow().einstellungen.Anzahl; ++i) {
        const std::string cell = "cell " + std::to_string(i);
        // With the odd pitch of 1245 twips an exchange may leave a cell one twip left of it.
        const float place = 30.0f + 1245.0f * static_cast<float>(i - 1);
        // Cell 2 belongs at 30 + 1245 = 1275, so 1275 and 1274 pass, however many exchanges came
        // before; 1276 or 1273 fails.
        const float left = s.lblEl(i).left();
        require((left == place || left == place - 1) && s.lblEl(i).top() == 480.0f &&
                    s.lblEl(i).visible(),
                cell + " is not at its place: Left " + std::to_string(s.lblEl(i).left()) +
                    ", Top " + std::to_string(s.lblEl(i).top()));
        // The box is measured against the place and not against the cell, so the two may lie one
        // twip apart.
        require((s.txtEl(i).left() == place || s.txtEl(i).left() == place - 1) &&
                    s.txtEl(i).top() == s.lblEl(i).top(),
                "box " + std::to_string(i) + " does not cover its cell");
        require(s.txtEl(i).visible() == (s.optEingabe.value() && s.fraEingabe.visible()),
                "box " + std::to_string(i) + " is shown other than while values are typed in");
    }

    require(s.optNormal.value() != s.optOptimiert.value(), "not exactly one mode is selected");
    require(s.menDatenSortmodusNormal.checked() == s.optNormal.value() &&
                s.menDatenSortmodusOptimiert.checked() == s.optOptimiert.value(),
            "the menu's marks show another mode than the options");
    require(s.lblTausch.visible() == s.optOptimiert.value(),
            "the exchange panel is shown other than in the optimised mode");
    require(s.chkRekursiv.visible() == s.optNormal.value(),
            "the box Rekursiv is shown other than in the normal mode");
    require(s.chkRekursiv.value() != ui::CheckBox::Grayed, "the box Rekursiv is grey again");
    require(s.chkRekursiv.value() == ui::CheckBox::Unchecked || s.optNormal.value(),
            "the box Rekursiv is checked outside the normal mode");
    // Tested at rest and not in checkAlways(), which leaves a running reaction free to disable
    // these controls as long as it enables them again.
    require(s.optNormal.enabled() && s.chkRekursiv.enabled() && s.menDatenSortmodus.enabled(),
            "a mode control stayed disabled after the sort");

    require(s.cmdNeu.enabled() && s.menDatenNeu.enabled(), "new data cannot be asked for");
    require(s.cmdSort.enabled() == s.menDatenSortieren.enabled(),
            "\"&Sortieren\" and its menu entry differ");
    // Between sorts a step can only start one.
    require(s.menDatenEinzelschritt.enabled() == s.cmdSort.enabled(),
            "\"&Einzelschritt\" is enabled other than with \"&Sortieren\"");
    // Only a sorted row has a way back into its sort.
    require(!(s.menDatenSchrittZurueck.enabled() && s.cmdSort.enabled()),
            "\"Schritt &zur\u00FCck\" is enabled together with \"&Sortieren\"");
    require(s.caption().rfind(frmZahlenreigen::kTitel, 0) == 0,
            "the sorting window's caption lost its name: " + s.caption());
    require(!(s.fraEingabe.visible() && s.cmdSort.enabled()),
            "\"&Sortieren\" is enabled while the data are chosen");
    require(s.cmdPause.caption() == (s.Pause ? "&Weiter" : "&Warten"),
            "the pause button names another step than the next press takes");
    require(s.cmdGrafisch.enabled() && s.mendatenGrafischSortieren.enabled(),
            "the way to the graph window is closed");

    if (!g)
        return;
    require(g->cmdNeu.enabled() && g->cmdOk.enabled(), "a graph button stayed disabled");
    require(g->cmdSort.enabled() == g->cmdAlt1.enabled() &&
                g->cmdSort.enabled() == g->cmdAlt2.enabled(),
            "the three sort buttons differ");
    require(g->caption().rfind(frmGrafisch::kTitel, 0) == 0,
            "the graph window's caption lost its name: " + g->caption());
    // The flag stays set for the rest of the game, so new bars after a sort must not disable the
    // button again.
    require(g->cmdAlteWerte.enabled() == graphSorted_,
            "\"&Alte Werte\" is enabled other than once a sort has ended");
}

void Game::play() {
    platform_.setDecimalSeparator(roll(2) == 0 ? "," : ".");
    // Both hooks are in place before the form is made, so yields and writes during its start are
    // seen too.
    platform_.onYield([this] { onEachYield(); });
    platform_.onWrite([this](const ui::Component& component, ui::Property) {
        // Ending hides the windows themselves; nothing else may change after it.
        if (platform_.ended() && component.kind() != ui::Kind::Form)
            ++writesAfterTheEnd_;
    });
    const std::string answer = answerToThePrompt();
    recent_.push_back("start answering \"" + answer.substr(0, 20) + "\"");
    platform_.answerInputBox(answer);
    form_ = std::make_unique<frmZahlenreigen>();
    ui::deliverLearnerEvent([this] { form_->show(); });
    // The first snapshot; without it the first check would compare the row with an empty list.
    rowTakenOver_ = sorted(row());

    for (long turn = 0; !platform_.ended(); ++turn) {
        // Allows 5000 rounds for 2500 actions. Each round before the target makes at least one, so
        // the limit is exceeded only when the ending does not succeed.
        require(turn <= 2 * target_, "the game does not come to an end");
        ui::deliverLearnerEvent([this] { handle(); });
        if (platform_.ended())
            break;
        checkAlways();
        checkAtRest();
    }

    require(!sortingWindow().visible() && !(graph() && graph()->visible()),
            "a window is still shown after the end");
    // Catches a reaction that goes on after the end, for instance one that was waiting in an
    // animation when the program was ended inside it.
    require(writesAfterTheEnd_ == 0,
            std::to_string(writesAfterTheEnd_) + " properties were written after the end");
    require(platform_.quitRequested(), "the event loop was not told to quit");
}

class MonkeyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyTest, KeepsEveryValueAndEveryControlInStepWhateverTheLearnerDoes) {
    const std::uint32_t seed = GetParam();
    Game game(seed, kActionsPerGame);
    try {
        game.play();
    } catch (const std::exception& error) {
        // FAIL() returns from the test, so the count below is checked just for games that threw
        // nothing.
        FAIL() << "seed " << seed << " after " << game.actionsDone() << " actions: " << error.what()
               << "\nreplay with --gtest_filter='*MonkeyTest*seed" << seed
               << "'\nlast actions:" << game.lastActions();
    }
    EXPECT_GE(game.actionsDone(), kActionsPerGame) << "seed " << seed;
}

// The end of the range is left out: seeds 1 to 8, each with a platform and a form of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range<std::uint32_t>(1, 9),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             // The replay hint in the failure message relies on this form of the
                             // name.
                             return "seed" + std::to_string(info.param);
                         });

} // namespace
