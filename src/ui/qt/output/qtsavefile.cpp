#include "ui/qt/output/qtsavefile.h"

#include "ui/qt/qttext.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace ui {

namespace {

QString filterOf(const FileType& type) {
    return toQString(type.description) + QStringLiteral(" (*.") + toQString(type.extension) +
           QLatin1Char(')');
}

} // namespace

std::optional<SaveChoice> QtSaveDialog::ask(const std::string& title,
                                            const std::string& suggestedName,
                                            const std::vector<FileType>& types) {
    if (folder_.isEmpty()) {
        folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder_.isEmpty() || !QFileInfo(folder_).isDir())
            folder_ = QDir::homePath();
    }
    QFileDialog dialog(QApplication::activeWindow(), toQString(title), folder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& type : types)
        filters << filterOf(type);
    dialog.setNameFilters(filters);
    if (!types.empty())
        dialog.setDefaultSuffix(toQString(types.front().extension));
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
    folder_ = QFileInfo(path).absolutePath();
    const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
    return SaveChoice{toStdString(path), type < 0 ? 0 : static_cast<std::size_t>(type)};
}

WriteResult writeWholeFile(const std::string& path, const std::string& bytes) {
    const QFileInfo target(toQString(path));
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return WriteResult::NoSuchFolder;
    if (target.isDir() || !folder.isWritable() || (target.exists() && !target.isWritable()))
        return WriteResult::NotAllowed;
    QSaveFile file(target.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::NotAllowed;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        // Nothing of it takes the old file's place.
        file.cancelWriting();
        return WriteResult::Failed;
    }
    return file.commit() ? WriteResult::Written : WriteResult::Failed;
}

} // namespace ui
