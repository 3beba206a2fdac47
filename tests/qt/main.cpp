// The Qt tests run without a desktop, on the offscreen platform, with a fixed style and font
// so that pixels can be compared.
#include "ui/qt/lifecycle/qtowntexts.h"
#include "ui/qt/qtlook.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so whenever a window is raised or sized; that is not news.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    // The desktop's locale decides the decimal separator: the tests run under a German one,
    // so that a separator taken from anywhere else shows.
    qunsetenv("LC_ALL");
    qputenv("LC_NUMERIC", "de_DE.UTF-8");

    standardHandler = qInstallMessageHandler(quietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::useTheProgramsLook();
    ui::useQtsTexts("de");
    return RUN_ALL_TESTS();
}
