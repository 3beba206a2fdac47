#pragma once

#include "ui/component.h"
#include "ui/form.h"
#include "ui/placement.h"
#include "ui/platform.h"
#include "ui/random.h"
#include "ui/renderer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// A pause loop waited for an event that no script will ever send.
struct ScriptExhausted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The platform of the tests: a virtual clock that sleeps advance to the same ticks as the real
// program's, learner actions scheduled for a yield, queued answers to the input box, a seeded
// generator, and a record of sleeps, prompts, help calls and the end. Installs itself while it
// lives.
class ScriptedPlatform : public Platform, private Renderer {
public:
    struct Prompt {
        std::string prompt, title, defaultAnswer;
    };
    struct HelpCall {
        std::string file;
        int command;
        std::int32_t context;
        std::string key{};
        bool operator==(const HelpCall&) const = default;
    };
    struct SaveDialog {
        std::string title, suggestedName;
        std::vector<FileType> types;
    };
    struct Message {
        std::string text, title;
        bool operator==(const Message&) const = default;
    };
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // --- the script ---
    // Runs `action` as a learner's action at yield number `yield` (the first yield is 1).
    void atYield(long yield, Action action);
    // Runs `action` once, at the first yield at which `condition` holds.
    void when(Condition condition, Action action);
    // The input box returns these, in order; with none queued it is answered with its default.
    void answerInputBox(std::string answer) { answers_.push_back(std::move(answer)); }
    void cancelInputBox() { answers_.push_back(""); }
    void setTwipsPerPixel(float x, float y) {
        twipsX_ = x;
        twipsY_ = y;
    }
    // The screen's area for windows, in pixels. A window takes its client area at the size
    // it is shown at, a menu bar of kMenuBarPixels grown alike, and the fixed dialog border
    // of 3 pixels on each side; the window system adds nothing.
    static constexpr int kMenuBarPixels = 20;
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    // A window's outer size in pixels as this screen shows it: at the window's own size, or in
    // full screen the whole screen.
    struct PixelSize {
        int width = 0, height = 0;
        bool operator==(const PixelSize&) const = default;
    };
    PixelSize shownSize(const Form& form) const;
    // Where a shown window stands, in pixels: its outer size where its code put it, and along
    // an edge the code never set in the middle of the screen, as the window system puts it.
    ScreenRect shownPlace(const Form& form) const;
    // A setting kept by an earlier run, there when the program starts.
    void keepFromAnEarlierRun(const std::string& key, std::string value) {
        settings_[key] = std::move(value);
    }
    // A screen reader listens from now on, or no longer.
    void setScreenReaderActive(bool active) { screenReader_ = active; }
    void setDecimalSeparator(std::string separator) { separator_ = std::move(separator); }
    void setProgramFolder(std::string folder) { folder_ = std::move(folder); }
    // The save dialog returns these, in order; with none queued it is cancelled.
    void answerSaveDialog(SaveChoice choice) { saveAnswers_.push_back(std::move(choice)); }
    void cancelSaveDialog() { saveAnswers_.push_back(std::nullopt); }
    // Writing this path ends so, and leaves what stood there.
    void refuseWriting(std::string path, WriteResult why) { refused_[std::move(path)] = why; }
    // A file that stands there before anything is written.
    void putFile(std::string path, std::string bytes) {
        files_[std::move(path)] = std::move(bytes);
    }
    // Answers to the questions, in order; with none queued the answer is No.
    void answerQuestion(bool yes) { questionAnswers_.push_back(yes); }
    // The print dialog ends so, in order; with none queued it is cancelled.
    void answerPrintDialog(PrintResult result) { printAnswers_.push_back(result); }
    // Called after every property write of a loaded window.
    void onWrite(std::function<void(const Component&, Property)> observer) {
        writeObserver_ = std::move(observer);
    }
    // Called at every yield, before the actions due there.
    void onYield(Action observer) { yieldObserver_ = std::move(observer); }

    // Work that takes this long between two sleeps, such as a slow repaint.
    void spend(double milliseconds) {
        if (milliseconds > 0) // the clock never runs back
            clock_ += static_cast<std::int64_t>(milliseconds * 1'000'000);
    }

    // --- the record ---
    // The virtual clock in milliseconds; it starts on a tick.
    double now() const { return static_cast<double>(clock_) / 1'000'000; }
    // The times asked for, before they were stretched to the tick.
    const std::vector<std::uint32_t>& sleeps() const { return sleeps_; }
    void clearSleeps() { sleeps_.clear(); }
    long yields() const { return yields_; }
    long blockingYields() const { return blockingYields_; }
    const std::vector<Prompt>& prompts() const { return prompts_; }
    const std::vector<HelpCall>& helpCalls() const { return helpCalls_; }
    // Every size the windows were asked to take, in order.
    const std::vector<int>& viewPercents() const { return viewPercents_; }
    // The settings as the next run will find them, and every write, in order.
    const std::map<std::string, std::string>& settings() const { return settings_; }
    const std::vector<std::pair<std::string, std::string>>& settingWrites() const {
        return settingWrites_;
    }
    int reseeds() const { return reseeds_; }
    const std::string& clipboardText() const { return clipboard_; }
    const std::vector<SaveDialog>& saveDialogs() const { return saveDialogs_; }
    // Every file written, by its path, with its bytes.
    const std::map<std::string, std::string>& files() const { return files_; }
    // The tables the print dialog was opened for, printed or not.
    const std::vector<PrintedTable>& printDialogs() const { return printDialogs_; }
    const std::vector<PrintedTable>& printed() const { return printed_; }
    // The sheets the print dialog was opened for, printed or not, and those printed. The
    // answers to the dialog are the tables' and the sheets' in one queue.
    const std::vector<PrintedSheet>& sheetDialogs() const { return sheetDialogs_; }
    const std::vector<PrintedSheet>& sheetsPrinted() const { return sheetsPrinted_; }
    const std::vector<Message>& messages() const { return messages_; }
    // Every question asked, answered or not.
    const std::vector<Message>& questions() const { return questions_; }
    bool quitRequested() const { return quitRequested_; }

    // --- Platform ---
    float twipsPerPixelX() const override { return twipsX_; }
    float twipsPerPixelY() const override { return twipsY_; }
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void reseedRandomFromClock() override;
    double nextRandom() override { return random_.next(); }
    std::string decimalSeparator() const override { return separator_; }
    std::string programFolder() const override { return folder_; }
    void showHelp(const std::string& file, int command, std::int32_t context,
                  const std::string& key) override {
        helpCalls_.push_back({file, command, context, key});
    }
    bool screenReaderActive() const override { return screenReader_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::optional<SaveChoice> chooseFileToSave(const std::string& title,
                                               const std::string& suggestedName,
                                               const std::vector<FileType>& types) override;
    bool somethingStandsAt(const std::string& path) const override {
        return files_.count(path) > 0;
    }
    WriteResult writeFile(const std::string& path, const std::string& bytes) override;
    PrintResult printTable(const PrintedTable& table) override;
    PrintResult printSheet(const PrintedSheet& sheet) override;
    void showMessage(const std::string& text, const std::string& title) override {
        messages_.push_back({text, title});
    }
    bool askYesNo(const std::string& text, const std::string& title) override;
    Renderer* renderer() override { return this; }
    bool fitsOnScreen(const WindowMeasure& window, int percent) const override;
    int fullScreenPercent(const WindowMeasure& window) const override;
    WindowMeasure roomBeside(const Form& neighbour, const WindowMeasure& wanted,
                             const WindowMeasure& least, int percent) const override;
    std::string rememberedSetting(const std::string& key) const override;
    void rememberSetting(const std::string& key, const std::string& value) override;

protected:
    void deliverPendingEvents() override;
    void waitAndDeliverEvents() override;
    std::int64_t clockNanoseconds() const override { return clock_; }
    void suspendUntil(std::int64_t wake, std::uint32_t milliseconds) override;
    void quitEventLoop() override { quitRequested_ = true; }
    void showAtViewPercent(int percent) override { viewPercents_.push_back(percent); }

private:
    struct Scheduled {
        long yield;
        Condition condition;
        Action action;
    };
    std::unique_ptr<ComponentPeer> createPeer(Component& component) override;
    // Client area and menu bar at `percent`, each rounded to whole pixels as a screen does.
    PixelSize contentSize(const WindowMeasure& window, int percent) const;
    // Runs what is due at the current yield; tells whether anything ran.
    bool runDueActions();
    // The next answer to the print dialog; Cancelled where none is left.
    PrintResult nextPrintAnswer();

    float twipsX_ = 15, twipsY_ = 15;
    int screenWidth_ = 1920, screenHeight_ = 1080;
    std::map<std::string, std::string> settings_;
    std::vector<std::pair<std::string, std::string>> settingWrites_;
    std::vector<int> viewPercents_;
    std::string separator_ = ".";
    std::string folder_ = "/opt/program";
    RandomGenerator random_{20050101};
    std::uint64_t nextSeed_ = 1;
    int reseeds_ = 0;
    std::int64_t clock_ = 0;
    long yields_ = 0;
    long blockingYields_ = 0;
    bool quitRequested_ = false;
    bool screenReader_ = false;
    std::deque<std::string> answers_;
    std::vector<Scheduled> scheduled_;
    std::vector<std::uint32_t> sleeps_;
    std::vector<Prompt> prompts_;
    std::vector<HelpCall> helpCalls_;
    std::string clipboard_;
    std::deque<std::optional<SaveChoice>> saveAnswers_;
    std::vector<SaveDialog> saveDialogs_;
    std::map<std::string, WriteResult> refused_;
    std::deque<bool> questionAnswers_;
    std::vector<Message> questions_;
    std::map<std::string, std::string> files_;
    std::deque<PrintResult> printAnswers_;
    std::vector<PrintedTable> printDialogs_;
    std::vector<PrintedTable> printed_;
    std::vector<PrintedSheet> sheetDialogs_;
    std::vector<PrintedSheet> sheetsPrinted_;
    std::vector<Message> messages_;
    std::function<void(const Component&, Property)> writeObserver_;
    Action yieldObserver_;
};

} // namespace ui
