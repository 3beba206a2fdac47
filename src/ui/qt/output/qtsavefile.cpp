/*
 * Runs a save dialog and returns the chosen path with the index of the chosen file type, or
 * nothing when it is cancelled. The filters are built in the order of the types, so an index into
 * one list serves for the other.
 */
#include "ui/qt/output/qtsavefile.h"

#include "ui/qt/qttext.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace ui {

namespace {

// "Text" with the extension "txt" becomes "Text (*.txt)", the form in which Qt reads a pattern
// from a filter.
QString filterOf(const FileType& type) {
    return toQString(type.description) + QStringLiteral(" (*.") + toQString(type.extension) +
           QLatin1Char(')');
}

} // namespace

std::optional<SaveChoice> QtSaveDialog::ask(const std::string& title,
                                            const std::string& suggestedName,
                                            const std::vector<FileType>& types) {
    // Only the first call looks for a folder: the documents folder if it exists, otherwise the
    // home folder.
    if (folder_.isEmpty()) {
        folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder_.isEmpty() || !QFileInfo(folder_).isDir())
            folder_ = QDir::homePath();
    }
    QFileDialog dialog(QApplication::activeWindow(), toQString(title), folder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The name the caller writes may differ from the one typed (an extension added): the
    // caller asks about replacing the file it writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const FileType& type : types)
        filters << filterOf(type);
    dialog.setNameFilters(filters);
    if (!types.empty())
        dialog.setDefaultSuffix(toQString(types.front().extension));
    // The suffix follows the filter, so that a name typed without an extension gets that of the
    // kind now chosen, not of the first.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &filters, &types](const QString& filter) {
                         const qsizetype index = filters.indexOf(filter);
                         if (index >= 0)
                             dialog.setDefaultSuffix(
                                 toQString(types[static_cast<std::size_t>(index)].extension));
                     });
    dialog.selectFile(toQString(suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // Reached only with a file chosen; a cancelled dialog leaves the remembered folder as it was.
    folder_ = QFileInfo(path).absolutePath();
    const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
    // A filter that is not in the list counts as index 0; with no types given, that index names no
    // entry.
    return SaveChoice{toStdString(path), type < 0 ? 0 : static_cast<std::size_t>(type)};
}

} // namespace ui
