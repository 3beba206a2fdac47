#pragma once

#include "ui/platform.h"
#include "ui/qt/access/qtscreenreadercalls.h"
#include "ui/qt/help/qthelpviewer.h"
#include "ui/qt/output/qtsavefile.h"
#include "ui/qt/peers/qtrenderer.h"
#include "ui/qt/platform/qtinputbox.h"
#include "ui/qt/platform/qtkeypadfilter.h"
#include "ui/qt/platform/qtplatformtexts.h"
#include "ui/qt/platform/qtsettings.h"
#include "ui/random.h"

namespace ui {

// Settles how Qt talks to the display; called before the QApplication is made.
void prepareTheDisplayConnection();

// The platform of the real program. Made after the QApplication, on its thread; installs
// itself while it lives. It speaks the words the program gives it, and keeps the program's
// remembered setting where the program says; without a place, for the run alone.
class QtPlatform : public Platform {
public:
    explicit QtPlatform(const QtPlatformTexts& texts, SettingsPlace settings = {});
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;
    ~QtPlatform() override;

    float twipsPerPixelX() const override { return scale_.x; }
    float twipsPerPixelY() const override { return scale_.y; }
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void reseedRandomFromClock() override;
    double nextRandom() override { return random_.next(); }
    std::string decimalSeparator() const override;
    std::string programFolder() const override;
    void showHelp(const std::string& file, int command, std::int32_t context,
                  const std::string& key) override;
    bool screenReaderActive() const override;
    void setClipboardText(const std::string& text) override;
    std::optional<SaveChoice> chooseFileToSave(const std::string& title,
                                               const std::string& suggestedName,
                                               const std::vector<FileType>& types) override;
    bool somethingStandsAt(const std::string& path) const override;
    WriteResult writeFile(const std::string& path, const std::string& bytes) override;
    PrintResult printTable(const PrintedTable& table) override;
    PrintResult printSheet(const PrintedSheet& sheet) override;
    void showMessage(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    Renderer* renderer() override { return &renderer_; }
    bool fitsOnScreen(const WindowMeasure& window, int percent) const override;
    int fullScreenPercent(const WindowMeasure& window) const override;
    WindowMeasure roomBeside(const Form& neighbour, const WindowMeasure& wanted,
                             const WindowMeasure& least, int percent) const override;
    std::string rememberedSetting(const std::string& key) const override;
    void rememberSetting(const std::string& key, const std::string& value) override;

protected:
    void deliverPendingEvents() override;
    void waitAndDeliverEvents() override;
    std::int64_t clockNanoseconds() const override;
    void suspendUntil(std::int64_t wake, std::uint32_t milliseconds) override;
    void quitEventLoop() override;
    void showAtViewPercent(int percent) override;

private:
    // A modal dialog was open when the program ended: the reaction that opened it must not
    // go on.
    void throwIfEndedMeanwhile() const;

    TwipsScale scale_;
    InputBoxTexts inputBoxTexts_;
    QtRenderer renderer_;
    RandomGenerator random_;
    QtHelpViewer help_;
    QtInputBox inputBox_;
    QtSaveDialog saveDialog_;
    QtSettings settings_;
    QtScreenReaderCalls screenReader_;
    QtKeypadFilter keypadFilter_;
};

} // namespace ui
