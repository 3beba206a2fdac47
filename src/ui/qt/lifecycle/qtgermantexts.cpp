/*
 * Loads Qt's German base translation and installs it on the application.
 */
#include "ui/qt/lifecycle/qtgermantexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

void useQtsGermanTexts() {
    // Owned by the application, as an installed translator must outlive this call.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace ui
