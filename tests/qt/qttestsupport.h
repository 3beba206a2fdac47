#pragma once

#include "programtexts.h"
#include "ui/qt/peers/qtlookup.h"
#include "ui/qt/platform/qtplatform.h"
#include "ui/types.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QImage>
#include <QInputDialog>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace zrtest {

// Every test gets a platform of its own: an ended program stays ended.
class QtTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (platform.ended())
            forgetTheQuit();
    }

    // Runs what deleteLater has left for the event loop.
    static void deleteLeftovers() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // QCoreApplication::exit outside a running loop makes every later loop return at once;
    // a loop of the application's own clears that again when it returns.
    static void forgetTheQuit() {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    ui::QtPlatform platform{programTexts::qtPlatform()};
};

inline QColor colourOf(ui::Color color) {
    return QColor(ui::redOf(color), ui::greenOf(color), ui::blueOf(color));
}

inline QAbstractButton* buttonOf(const ui::Component& component) {
    return dynamic_cast<QAbstractButton*>(ui::qtWidgetOf(component));
}

// Answers the prompt as soon as it is up, from inside its own event loop.
inline void whenPromptIsUp(std::function<void(QInputDialog&)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal prompt is up";
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* stray = qobject_cast<QInputDialog*>(widget))
                    stray->reject();
            return;
        }
        answer(*dialog);
    });
}

inline QPushButton* buttonOf(QInputDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(which) : nullptr;
}

// What a tool such as pdftotext prints; empty where it is missing or fails.
inline QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zrtest
