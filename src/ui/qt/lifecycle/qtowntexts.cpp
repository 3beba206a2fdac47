/*
 * Tries the translation for the exact language name, then for the part before the underscore, then
 * German, and installs the first that loads.
 */
#include "ui/qt/lifecycle/qtowntexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace ui {

namespace {

bool install(const QString& name) {
    // Owned by the application: installTranslator takes no ownership, and the translator must live
    // as long as its texts are shown.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

void useQtsTexts(const std::string& language) {
    // "pt_BR" may be served as "pt_BR" or as "pt".
    const QString name = QString::fromStdString(language);
    // "en_GB" gives "en" and ends here; "de" gives itself, so the second attempt is skipped.
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    if (base == QLatin1String("en"))
        return;
    if (!name.isEmpty() && install(QStringLiteral("qtbase_") + name))
        return;
    if (base != name && !base.isEmpty() && install(QStringLiteral("qtbase_") + base))
        return;
    install(QStringLiteral("qtbase_de"));
}

} // namespace ui
