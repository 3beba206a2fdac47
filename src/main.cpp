#include "catalog/catalog.h"
#include "programtexts.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/platform.h"
#include "ui/qt/lifecycle/qtaddressspace.h"
#include "ui/qt/lifecycle/qtclipboardhandover.h"
#include "ui/qt/lifecycle/qtdeadline.h"
#include "ui/qt/lifecycle/qtdisplaycheck.h"
#include "ui/qt/lifecycle/qtexitnotice.h"
#include "ui/qt/lifecycle/qtlastline.h"
#include "ui/qt/lifecycle/qtmessages.h"
#include "ui/qt/lifecycle/qtoutofmemory.h"
#include "ui/qt/lifecycle/qtowntexts.h"
#include "ui/qt/lifecycle/qtsessionbus.h"
#include "ui/qt/lifecycle/qtsignalwatch.h"
#include "ui/qt/lifecycle/qtwindowwatch.h"
#include "ui/qt/platform/qtplatform.h"
#include "ui/qt/qtlook.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

constexpr int kUsageError = 2;

bool isOneOf(const char* argument, std::initializer_list<const char*> options) {
    for (const char* option : options)
        if (std::strcmp(argument, option) == 0)
            return true;
    return false;
}

// The program takes no arguments; the two options that every program answers are served
// before any display is needed. Returns the exit status, or -1 to go on.
int answerTheCommandLine(int argc, char* argv[]) {
    if (argc < 2)
        return -1;
    const char* option = argv[1];
    if (argc == 2 && isOneOf(option, {"--version"})) {
        std::puts("zahlenreigen " ZR_VERSION);
        return 0;
    }
    if (argc == 2 && isOneOf(option, {"--help", "-h"})) {
        std::puts("Usage: zahlenreigen [--help | --version]\n"
                  "Shows step by step, in German, how bubble sort works.");
        return 0;
    }
    const bool knownFirst = isOneOf(option, {"--version", "--help", "-h"});
    const char* unexpected = knownFirst ? argv[2] : option;
    std::fprintf(stderr, "zahlenreigen: %s '%s'; try zahlenreigen --help\n",
                 unexpected[0] == '-' && !knownFirst ? "unknown option" : "unexpected argument",
                 unexpected);
    return kUsageError;
}

// The folder the program lies in, as its own resolved path names it: its catalogs and help
// files lie beside it.
std::string programFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int status = answerTheCommandLine(argc, argv); status >= 0)
        return status;
    // From here to the exit the program ends with its one line on stderr, or none: never with
    // Qt's chatter, an abort for want of memory, or a wait for good on a display gone silent.
    ui::nameTheProgram(programTexts::kProgramName);
    ui::keepQtsMessagesOffStandardError();
    ui::endForWantOfMemoryRatherThanAbort();
    ui::spareTheAddressSpace();
    ui::prepareTheDeadlines();
    // SIGTERM, SIGINT and SIGHUP end the program as "&Ende" does, from here to the exit.
    ui::QtSignalWatch signalWatch;
    // Qt would abort on a display it cannot open; the advice fits the way it was started, from
    // a build tree or installed.
    if (const std::string why = ui::whyNoDisplayOpens(argv[0]); !why.empty()) {
        ui::sayThatNoDisplayOpens(why, argv[0]);
        return 1;
    }
    ui::prepareTheDisplayConnection();
    ui::launchNoSessionBus();
    // The language of every window, message and manual, and of Qt's own texts, chosen once
    // from the locale: before Qt starts its threads, for gettext reads it from the environment.
    catalog::chooseLanguage("", programFolder());
    std::optional<ui::QtStartGuard> startGuard(std::in_place, argv[0]);
    QApplication app(argc, argv);
    startGuard.reset();
    // A platform that started without a screen (linuxfb with no framebuffer) has nowhere to
    // show a window; Qt would abort at the first. Half started, it is not worth taking down.
    if (!QGuiApplication::primaryScreen()) {
        ui::sayThatNoDisplayOpens("Qt's platform " + QGuiApplication::platformName().toStdString() +
                                      " has no screen",
                                  argv[0]);
        std::_Exit(1);
    }
    ui::QtExitNotice exitNotice;
    ui::useTheProgramsLook();
    ui::useQtsTexts(catalog::language());

    ui::QtPlatform platform(programTexts::qtPlatform(), programTexts::settingsPlace());
    signalWatch.listen();
    // A window destroyed from outside ends the program as "&Ende" does, too.
    ui::QtWindowWatch windowWatch;
    // The sorting window is the start-up window: showing it loads it, and its load reaction
    // asks for the row.
    frmZahlenreigen sortierfenster;
    ui::deliverLearnerEvent([&sortierfenster] { sortierfenster.show(); });
    const int status = platform.ended() ? 0 : app.exec();
    // Within a second, also where the desktop's clipboard manager never answers.
    ui::handTheClipboardOver();
    return status;
}
