#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/platform.h"
#include "ui/qt/qtexitnotice.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/qtplatform.h"
#include "ui/qt/qtsignalwatch.h"
#include "ui/qt/qtwindowwatch.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

constexpr int kUsageError = 2;

// The program takes no arguments; the two options that every program answers are served
// before any display is needed. Returns the exit status, or -1 to go on.
int answerTheCommandLine(int argc, char* argv[]) {
    if (argc < 2)
        return -1;
    const char* option = argv[1];
    if (argc == 2 && std::strcmp(option, "--version") == 0) {
        std::puts("zahlenreigen " ZR_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0)) {
        std::puts("Usage: zahlenreigen [--help | --version]\n"
                  "Shows step by step, in German, how bubble sort works.");
        return 0;
    }
    std::fprintf(stderr, "zahlenreigen: unknown option '%s'; try zahlenreigen --help\n", option);
    return kUsageError;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int status = answerTheCommandLine(argc, argv); status >= 0)
        return status;
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs("zahlenreigen: no display found; start it on a desktop, or headless with: "
                   "xvfb-run build/zahlenreigen\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    ui::QtExitNotice exitNotice;
    ui::useTheProgramsLook();

    ui::QtPlatform platform;
    // SIGTERM, SIGINT and a window destroyed from outside end the program as "&Ende" does.
    ui::QtSignalWatch signalWatch;
    ui::QtWindowWatch windowWatch;
    // The sorting window is the start-up window: showing it loads it, and its load reaction
    // asks for the row.
    frmZahlenreigen sortierfenster;
    ui::deliverLearnerEvent([&sortierfenster] { sortierfenster.show(); });
    if (platform.ended())
        return 0;
    return app.exec();
}
