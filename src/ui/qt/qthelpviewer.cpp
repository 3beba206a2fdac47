#include "qthelpviewer.h"

#include "qttext.h"
#include "ui/platform.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {

namespace {

QString commandName(int command) {
    switch (command) {
    case kHelpContext:
        return QStringLiteral("Thema");
    case kHelpFinder:
        return QStringLiteral("Inhaltsverzeichnis");
    default:
        return QStringLiteral("Befehl %1").arg(command);
    }
}

} // namespace

QtHelpViewer::~QtHelpViewer() {
    delete window_;
}

void QtHelpViewer::show(const std::string& file, int command, std::int32_t context) {
    if (!window_) {
        window_ =
            new QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        window_->setWindowTitle(QStringLiteral("Hilfe"));
        window_->setModal(false);
        text_ = new QLabel(window_);
        text_->setTextFormat(Qt::PlainText);
        text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* layout = new QVBoxLayout(window_);
        layout->addWidget(text_);
    }
    QString text = QStringLiteral("Hilfedatei: %1\n%2").arg(toQString(file), commandName(command));
    if (command == kHelpContext)
        text += QStringLiteral("\nKontext: %1").arg(context);
    text_->setText(text);
    window_->adjustSize();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace ui
