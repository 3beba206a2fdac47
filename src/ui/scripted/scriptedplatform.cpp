/*
 * Plays the screen, clock, dialogs and printer from a script. A dialog request is recorded first,
 * then answered from a queue the script filled, or with a default once that is empty. Yields drive
 * the learner's actions: each raises the yield count, calls the yield observer and runs what is
 * due, while sleeps merely move the virtual clock. Window sizes and places are computed from the
 * set screen size and twips per pixel, with contentSize as the common base. The destructor
 * installs null, so the lifetimes of two such platforms must not overlap.
 */
#include "scriptedplatform.h"

#include "ui/events.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// Draws nothing; it forwards each property write to the observer, if one is set.
class RecordingPeer : public ComponentPeer {
public:
    RecordingPeer(const Component& component,
                  const std::function<void(const Component&, Property)>& observer)
        : component_(component), observer_(observer) {}
    void update(Property property) override {
        if (observer_)
            observer_(component_, property);
    }

private:
    const Component& component_;
    // Refers to the platform's own member, so an observer set after a window was loaded still
    // reaches the peers made before. The peers must therefore not be updated once the platform is
    // gone.
    const std::function<void(const Component&, Property)>& observer_;
};

} // namespace

ScriptedPlatform::ScriptedPlatform() {
    installPlatform(this);
}

ScriptedPlatform::~ScriptedPlatform() {
    installPlatform(nullptr);
}

std::unique_ptr<ComponentPeer> ScriptedPlatform::createPeer(Component& component) {
    return std::make_unique<RecordingPeer>(component, writeObserver_);
}

// An entry with an empty condition is judged by its yield number alone. Entries due at the same
// yield run in the order they were added.
void ScriptedPlatform::atYield(long yield, Action action) {
    scheduled_.push_back({yield, nullptr, std::move(action)});
}

void ScriptedPlatform::when(Condition condition, Action action) {
    scheduled_.push_back({0, std::move(condition), std::move(action)});
}

// A queued empty answer is returned as it stands and does not fall back to the default; this is
// how a cancelled box looks to the caller.
std::string ScriptedPlatform::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultAnswer) {
    prompts_.push_back({prompt, title, defaultAnswer});
    if (answers_.empty())
        return defaultAnswer;
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::optional<SaveChoice> ScriptedPlatform::chooseFileToSave(const std::string& title,
                                                             const std::string& suggestedName,
                                                             const std::vector<FileType>& types) {
    saveDialogs_.push_back({title, suggestedName, types});
    // A queued nullopt is a scripted cancel and uses up its turn, while an empty queue cancels
    // every time.
    if (saveAnswers_.empty())
        return std::nullopt;
    std::optional<SaveChoice> answer = std::move(saveAnswers_.front());
    saveAnswers_.pop_front();
    return answer;
}

WriteResult ScriptedPlatform::writeFile(const std::string& path, const std::string& bytes) {
    // Returns before the store is touched, so the earlier bytes stay. A write that is accepted
    // replaces them whole.
    if (auto refused = refused_.find(path); refused != refused_.end())
        return refused->second;
    files_[path] = bytes;
    return WriteResult::Written;
}

bool ScriptedPlatform::askYesNo(const std::string& text, const std::string& title) {
    questions_.push_back({text, title});
    if (questionAnswers_.empty())
        return false;
    const bool yes = questionAnswers_.front();
    questionAnswers_.pop_front();
    return yes;
}

PrintResult ScriptedPlatform::printTable(const PrintedTable& table) {
    // The dialog is recorded whatever the answer; the table counts as printed only for Printed.
    printDialogs_.push_back(table);
    const PrintResult result = nextPrintAnswer();
    if (result == PrintResult::Printed)
        printed_.push_back(table);
    return result;
}

PrintResult ScriptedPlatform::printSheet(const PrintedSheet& sheet) {
    sheetDialogs_.push_back(sheet);
    const PrintResult result = nextPrintAnswer();
    if (result == PrintResult::Printed)
        sheetsPrinted_.push_back(sheet);
    return result;
}

PrintResult ScriptedPlatform::nextPrintAnswer() {
    if (printAnswers_.empty())
        return PrintResult::Cancelled;
    const PrintResult result = printAnswers_.front();
    printAnswers_.pop_front();
    return result;
}

void ScriptedPlatform::reseedRandomFromClock() {
    ++reseeds_;
    // Every reseed takes the next fixed seed, 20050102 first and then 20050103, so the draws
    // change with a reseed yet repeat from run to run.
    random_.seed(20050101 + nextSeed_++);
}

ScriptedPlatform::PixelSize ScriptedPlatform::contentSize(const WindowMeasure& window,
                                                          int percent) const {
    const double factor = percent / 100.0;
    const auto pixels = [](double measure) { return static_cast<int>(std::lround(measure)); };
    // The menu bar is rounded apart from the client area: 3000 by 1500 twips at 15 twips per pixel
    // and 150 % give 300 by 150 pixels, plus 30 for a bar of 20.
    return {pixels(window.clientWidth * factor / twipsX_),
            pixels(window.clientHeight * factor / twipsY_) +
                (window.menuBar ? pixels(kMenuBarPixels * factor) : 0)};
}

bool ScriptedPlatform::fitsOnScreen(const WindowMeasure& window, int percent) const {
    // Added after scaling, because the border does not grow with the percentage.
    constexpr int kBorder = 2 * Form::kBorderPixels;
    const PixelSize content = contentSize(window, percent);
    return content.width + kBorder <= screenWidth_ && content.height + kBorder <= screenHeight_;
}

int ScriptedPlatform::fullScreenPercent(const WindowMeasure& window) const {
    // Far beyond any window on any screen of the tests.
    constexpr int kLargest = 10'000;
    // Counting down makes the first percentage that fits the largest one. No border is added here,
    // unlike in fitsOnScreen, and 1 is returned untested as the floor.
    for (int percent = kLargest; percent > 1; --percent) {
        const PixelSize content = contentSize(window, percent);
        if (content.width <= screenWidth_ && content.height <= screenHeight_)
            return percent;
    }
    return 1;
}

ScriptedPlatform::PixelSize ScriptedPlatform::shownSize(const Form& form) const {
    if (form.fullScreen())
        return {screenWidth_, screenHeight_};
    constexpr int kBorder = 2 * Form::kBorderPixels;
    const PixelSize content = contentSize(
        {form.clientWidth(), form.clientHeight(), !form.menuBar().empty()}, form.viewPercent());
    return {content.width + kBorder, content.height + kBorder};
}

ScreenRect ScriptedPlatform::shownPlace(const Form& form) const {
    const PixelSize size = shownSize(form);
    if (form.fullScreen())
        return {0, 0, size.width, size.height};
    // Each edge is decided by itself. One set by code is converted without the view percentage;
    // the other centres the window, so a width of 306 on a screen of 1920 starts at (1920 - 306) /
    // 2 = 807.
    const auto edge = [](bool setByCode, float twips, float twipsPerPixel, int free) {
        return setByCode ? static_cast<int>(std::lround(twips / twipsPerPixel)) : free / 2;
    };
    return {edge(form.leftSetByCode(), form.left(), twipsX_, screenWidth_ - size.width),
            edge(form.topSetByCode(), form.top(), twipsY_, screenHeight_ - size.height), size.width,
            size.height};
}

WindowMeasure ScriptedPlatform::roomBeside(const Form& neighbour, const WindowMeasure& wanted,
                                           const WindowMeasure& least, int percent) const {
    // A hidden neighbour takes no room, so the wanted size stands.
    if (!neighbour.visible())
        return wanted;
    constexpr int kBorder = 2 * Form::kBorderPixels;
    const PixelSize full = contentSize(wanted, percent);
    const PixelSize fewest = contentSize(least, percent);
    const ScreenRect room = fitBeside({0, 0, screenWidth_, screenHeight_}, shownPlace(neighbour),
                                      full.width + kBorder, full.height + kBorder,
                                      fewest.width + kBorder, fewest.height + kBorder, kBesideGap);
    const double factor = percent / 100.0;
    // The room found is an outer size, so border and menu bar come off before pixels turn back
    // into twips. The bar is rounded exactly as in contentSize, which makes full.height - menuBar
    // the client part alone.
    const int menuBar = wanted.menuBar ? static_cast<int>(std::lround(kMenuBarPixels * factor)) : 0;
    return {twipsFitted(room.width - kBorder, full.width, wanted.clientWidth, twipsX_, percent),
            twipsFitted(room.height - kBorder - menuBar, full.height - menuBar, wanted.clientHeight,
                        twipsY_, percent),
            wanted.menuBar};
}

std::string ScriptedPlatform::rememberedSetting(const std::string& key) const {
    const auto kept = settings_.find(key);
    return kept == settings_.end() ? std::string() : kept->second;
}

void ScriptedPlatform::rememberSetting(const std::string& key, const std::string& value) {
    settings_[key] = value;
    settingWrites_.emplace_back(key, value);
}

void ScriptedPlatform::suspendUntil(std::int64_t wake, std::uint32_t milliseconds) {
    sleeps_.push_back(milliseconds);
    // Nothing really waits. The maximum keeps the clock from running back when spend() has already
    // carried it past `wake`.
    clock_ = std::max(clock_, wake);
}

bool ScriptedPlatform::runDueActions() {
    bool ran = false;
    // An action may schedule more, or yield itself: take each due one out before running it.
    for (std::size_t i = 0; i < scheduled_.size();) {
        Scheduled& entry = scheduled_[i];
        // A condition replaces the yield number altogether. For a number, the comparison also
        // catches one that has passed, such as an action set for yield 3 during yield 5.
        const bool due = entry.condition ? entry.condition() : entry.yield <= yields_;
        if (!due) {
            ++i;
            continue;
        }
        // `entry` refers into the vector and is no longer valid after the erase, so the action is
        // moved out first. The index then stays put, as the next entry slides into its place.
        Action action = std::move(entry.action);
        scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(i));
        deliverLearnerEvent(action);
        ran = true;
        // Once the program has ended, the remaining actions are left unrun.
        if (ended())
            break;
    }
    return ran;
}

void ScriptedPlatform::deliverPendingEvents() {
    ++yields_;
    if (yieldObserver_)
        yieldObserver_();
    runDueActions();
}

// Runs at least one scheduled action or throws, so a loop that waits after the script is used up
// fails instead of hanging.
void ScriptedPlatform::waitAndDeliverEvents() {
    ++blockingYields_;
    ++yields_;
    if (yieldObserver_)
        yieldObserver_();
    if (runDueActions())
        return;
    // Nothing happens while waiting, so time runs on to the next action set for a yield.
    long next = std::numeric_limits<long>::max();
    // Entries with a condition give no yield to jump to. If they are the only ones left, none held
    // just now and the wait ends in the exception.
    for (const Scheduled& entry : scheduled_)
        if (!entry.condition)
            next = std::min(next, entry.yield);
    if (next == std::numeric_limits<long>::max())
        throw ScriptExhausted("waiting for an event, but the script has none left");
    // With the count at 3 and actions set for 10 and 12, the count becomes 10, the first runs and
    // the second stays. The yield observer is not called for the yields jumped over.
    yields_ = std::max(yields_, next);
    runDueActions();
}

} // namespace ui
