#pragma once

#include "ui/platform.h"
#include "ui/qt/access/qtscreenreadercalls.h"
#include "ui/qt/help/qthelpviewer.h"
#include "ui/qt/peers/qtrenderer.h"
#include "ui/qt/platform/qtinputbox.h"
#include "ui/random.h"

namespace ui {

// Settles how Qt talks to the display; called before the QApplication is made.
void prepareTheDisplayConnection();

// The platform of the real program. Made after the QApplication, on its thread; installs
// itself while it lives.
class QtPlatform : public Platform {
public:
    QtPlatform();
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
    void showHelp(const std::string& file, int command, std::int32_t context) override;
    Renderer* renderer() override { return &renderer_; }

protected:
    void deliverPendingEvents() override;
    void waitAndDeliverEvents() override;
    std::int64_t clockNanoseconds() const override;
    void suspendUntil(std::int64_t wake, std::uint32_t milliseconds) override;
    void quitEventLoop() override;

private:
    TwipsScale scale_;
    QtRenderer renderer_;
    RandomGenerator random_;
    QtHelpViewer help_;
    QtInputBox inputBox_;
    QtScreenReaderCalls screenReader_;
};

} // namespace ui
