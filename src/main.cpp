#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/platform.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/qtplatform.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs("zahlenreigen: no display found; start it on a desktop, or headless with: "
                   "xvfb-run build/zahlenreigen\n",
                   stderr);
        return 1;
    }
    ui::prepareTheDisplayConnection();
    QApplication app(argc, argv);
    ui::useTheProgramsLook();

    ui::QtPlatform platform;
    // The sorting window is the start-up window: showing it loads it, and its load reaction
    // asks for the row.
    frmZahlenreigen sortierfenster;
    ui::deliverLearnerEvent([&sortierfenster] { sortierfenster.show(); });
    if (platform.ended())
        return 0;
    return app.exec();
}
