#include "ui/qt/platform/qtplatform.h"

#include "ui/form.h"
#include "ui/placement.h"
#include "ui/qt/output/qtprintsheet.h"
#include "ui/qt/output/qtprinttable.h"
#include "ui/qt/peers/qtlookup.h"
#include "ui/qt/platform/qtscreenfit.h"
#include "ui/qt/qttext.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <utility>

namespace ui {

namespace {

TwipsScale screenScale() {
    constexpr double kTwipsPerInch = 1440;
    constexpr double kUsualDpi = 96;
    double dpiX = kUsualDpi, dpiY = kUsualDpi;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        if (screen->logicalDotsPerInchX() > 0)
            dpiX = screen->logicalDotsPerInchX();
        if (screen->logicalDotsPerInchY() > 0)
            dpiY = screen->logicalDotsPerInchY();
    }
    return {static_cast<float>(kTwipsPerInch / dpiX), static_cast<float>(kTwipsPerInch / dpiY)};
}

} // namespace

void prepareTheDisplayConnection() {
    // Through shared memory, Qt waits for a reply of the X server before it paints over what it
    // handed the server a step before, and a sliding cell does that at every step: a round trip
    // per step, as long as the server is slow. Sent over the connection, the few pixels of a
    // step never wait. Remote displays have no shared memory anyway.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

QtPlatform::QtPlatform(const QtPlatformTexts& texts, SettingsPlace settings)
    : scale_(screenScale()), inputBoxTexts_(texts.inputBox), renderer_(scale_),
      help_(texts.helpViewer), inputBox_(inputBoxTexts_), settings_(settings) {
    // The kernel's default slack of 50 us would put every wake-up that much behind its tick.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // The windows are only ever hidden, and the program ends when it says so, not when the
    // last window happens to go.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::instance()->installEventFilter(&keypadFilter_);
    installPlatform(this);
}

QtPlatform::~QtPlatform() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(&keypadFilter_);
    installPlatform(nullptr);
    // The widgets of unloaded controls and closed windows wait for a return to the event
    // loop; there is none after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string QtPlatform::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultAnswer) {
    // A question asked while the box is open gets a box of its own.
    std::unique_ptr<QtInputBox> nested;
    QtInputBox* box = &inputBox_;
    if (box->isVisible()) {
        nested = std::make_unique<QtInputBox>(inputBoxTexts_);
        box = nested.get();
    }
    const std::optional<std::string> answer = box->ask(prompt, title, defaultAnswer);
    throwIfEndedMeanwhile();
    return answer.value_or(std::string());
}

void QtPlatform::throwIfEndedMeanwhile() const {
    if (ended())
        throw ProgramEnded{};
}

void QtPlatform::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

std::optional<SaveChoice> QtPlatform::chooseFileToSave(const std::string& title,
                                                       const std::string& suggestedName,
                                                       const std::vector<FileType>& types) {
    std::optional<SaveChoice> choice = saveDialog_.ask(title, suggestedName, types);
    throwIfEndedMeanwhile();
    return choice;
}

bool QtPlatform::somethingStandsAt(const std::string& path) const {
    struct stat link {};
    return lstat(path.c_str(), &link) == 0;
}

WriteResult QtPlatform::writeFile(const std::string& path, const std::string& bytes) {
    return writeWholeFile(path, bytes);
}

PrintResult QtPlatform::printTable(const PrintedTable& table) {
    const PrintResult result = askAndPrintTable(table);
    throwIfEndedMeanwhile();
    return result;
}

PrintResult QtPlatform::printSheet(const PrintedSheet& sheet) {
    const PrintResult result = askAndPrintSheet(sheet);
    throwIfEndedMeanwhile();
    return result;
}

void QtPlatform::showMessage(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, toQString(title), withLineBreaks(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    throwIfEndedMeanwhile();
}

bool QtPlatform::askYesNo(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, toQString(title), withLineBreaks(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    throwIfEndedMeanwhile();
    return yes;
}

void QtPlatform::reseedRandomFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    random_.seed(static_cast<std::uint64_t>(now));
}

std::string QtPlatform::decimalSeparator() const {
    return toStdString(QLocale::system().decimalPoint());
}

std::string QtPlatform::programFolder() const {
    return toStdString(QCoreApplication::applicationDirPath());
}

void QtPlatform::showHelp(const std::string& file, int command, std::int32_t context,
                          const std::string& key) {
    help_.show(file, command, context, key);
}

bool QtPlatform::screenReaderActive() const {
    return QAccessible::isActive();
}

bool QtPlatform::fitsOnScreen(const WindowMeasure& window, int percent) const {
    TwipsScale at = renderer_.scale();
    at.factor = percent / 100.0;
    return fitsOnTheScreen(outerSizeOf(window, at, renderer_.applicationFontAt(at.factor)));
}

int QtPlatform::fullScreenPercent(const WindowMeasure& window) const {
    const QSize screen = wholeScreen();
    TwipsScale at = renderer_.scale();
    at.factor = 1;
    const QSize normal = contentSizeOf({window.clientWidth, window.clientHeight, false}, at, {});
    if (screen.isEmpty() || normal.isEmpty())
        return kNormalViewPercent;
    // The client area alone bounds the factor from above; the menu bar, whose font does not
    // grow quite in step, is then measured from there downwards.
    int percent = std::min(screen.width() * 100 / normal.width() + 1,
                           screen.height() * 100 / normal.height() + 1);
    for (; percent > 1; --percent) {
        at.factor = percent / 100.0;
        const QSize content = contentSizeOf(window, at, renderer_.applicationFontAt(at.factor));
        if (content.width() <= screen.width() && content.height() <= screen.height())
            break;
    }
    return percent;
}

WindowMeasure QtPlatform::roomBeside(const Form& neighbour, const WindowMeasure& wanted,
                                     const WindowMeasure& least, int percent) const {
    const QWidget* theirs = qtWidgetOf(neighbour);
    if (!theirs || !theirs->isVisible() || !theirs->screen())
        return wanted;
    TwipsScale at = renderer_.scale();
    at.factor = percent / 100.0;
    const QFont font = renderer_.applicationFontAt(at.factor);
    // The window system frames this window as it frames the neighbour (as the peer places it).
    const QRect frame = theirs->frameGeometry();
    const QSize edges = frame.size() - theirs->size();
    const QSize full = contentSizeOf(wanted, at, font) + edges;
    const QSize fewest = contentSizeOf(least, at, font) + edges;
    const QRect screen = theirs->screen()->availableGeometry();
    const ScreenRect room =
        fitBeside({screen.x(), screen.y(), screen.width(), screen.height()},
                  {frame.x(), frame.y(), frame.width(), frame.height()}, full.width(),
                  full.height(), fewest.width(), fewest.height(), kBesideGap);
    const int menuBar =
        full.height() -
        contentSizeOf({wanted.clientWidth, wanted.clientHeight, false}, at, font).height() -
        edges.height();
    return {twipsFitted(room.width - edges.width(), full.width() - edges.width(),
                        wanted.clientWidth, at.x, percent),
            twipsFitted(room.height - menuBar - edges.height(),
                        full.height() - menuBar - edges.height(), wanted.clientHeight, at.y,
                        percent),
            wanted.menuBar};
}

std::string QtPlatform::rememberedSetting(const std::string& key) const {
    return settings_.read(key);
}

void QtPlatform::rememberSetting(const std::string& key, const std::string& value) {
    settings_.write(key, value);
}

void QtPlatform::showAtViewPercent(int percent) {
    renderer_.setViewFactor(percent / 100.0);
}

void QtPlatform::deliverPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPlatform::waitAndDeliverEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::int64_t QtPlatform::clockNanoseconds() const {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {

// To an absolute time: a sleep cut short by a signal resumes towards the same instant.
void sleepUntil(std::int64_t instant) {
    const timespec until{static_cast<std::time_t>(instant / 1'000'000'000),
                         static_cast<long>(instant % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

} // namespace

void QtPlatform::suspendUntil(std::int64_t wake, std::uint32_t milliseconds) {
    if (milliseconds == 0)
        return;
    if (!screenReader_.listening()) {
        sleepUntil(wake);
        return;
    }
    // A screen reader's questions are answered within a slice; the tick itself is slept to
    // exactly, with nothing answered after it, so the beat stays the one without a reader.
    constexpr std::int64_t kSliceNanoseconds = 2'000'000;
    for (;;) {
        const std::int64_t next = std::min(wake, clockNanoseconds() + kSliceNanoseconds);
        sleepUntil(next);
        if (next >= wake)
            return;
        screenReader_.answer();
    }
}

void QtPlatform::quitEventLoop() {
    QCoreApplication::exit(0);
}

} // namespace ui
