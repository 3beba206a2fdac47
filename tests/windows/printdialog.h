#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace zrtest {

// Answers the print dialog about to come with "print to file" into `pdf`, or cancels it where
// `pdf` is empty. `afterwards` is queued as the dialog is accepted, so that it meets what the
// print brings up next, such as a message.
inline void whenPrintDialogIsUp(const QString& pdf, std::function<void()> afterwards = {}) {
    QTimer::singleShot(0, [pdf, afterwards = std::move(afterwards)] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no print dialog is up";
            return;
        }
        if (pdf.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>("filename");
        if (!name) {
            ADD_FAILURE() << "the print dialog offers no file";
            dialog->reject();
            return;
        }
        name->setText(pdf);
        if (afterwards)
            QTimer::singleShot(0, afterwards);
        dialog->accept();
    });
}

} // namespace zrtest
