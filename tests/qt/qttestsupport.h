#pragma once

#include "ui/qt/qtlookup.h"
#include "ui/qt/qtplatform.h"
#include "ui/types.h"

#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>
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

    ui::QtPlatform platform;
};

inline QColor colourOf(ui::Color color) {
    return QColor(ui::redOf(color), ui::greenOf(color), ui::blueOf(color));
}

inline QAbstractButton* buttonOf(const ui::Component& component) {
    return dynamic_cast<QAbstractButton*>(ui::qtWidgetOf(component));
}

} // namespace zrtest
