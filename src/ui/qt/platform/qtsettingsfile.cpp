#include "ui/qt/platform/qtsettingsfile.h"

#include "ui/qt/output/qtsavefile.h"
#include "ui/qt/qttext.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// The bytes of the open regular file, as long as there are no more than the largest.
bool readAtMostTheLargest(int file, QByteArray& text) {
    text.resize(kLargestSettingsFile + 1);
    qsizetype total = 0;
    while (total < text.size()) {
        const ssize_t got =
            ::read(file, text.data() + total, static_cast<std::size_t>(text.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        total += got;
    }
    text.resize(total);
    return total <= kLargestSettingsFile;
}

} // namespace

SettingsFileContent readSettingsFile(const std::string& path) {
    using Kind = SettingsFileContent::Kind;
    struct stat seen {};
    // Nothing there; a link that leads nowhere is no file either, and the writer leaves it.
    if (::stat(path.c_str(), &seen) != 0)
        return {errno == ENOENT ? Kind::Absent : Kind::LeftAlone, {}};
    // Opening a FIFO waits for a writer, and opening a device may do what the device does.
    if (!S_ISREG(seen.st_mode))
        return {Kind::LeftAlone, {}};
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return {Kind::LeftAlone, {}};
    struct stat opened {};
    SettingsFileContent content{Kind::LeftAlone, {}};
    // Still the file that was looked at, not one put in its place meanwhile.
    if (::fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == seen.st_dev &&
        opened.st_ino == seen.st_ino && readAtMostTheLargest(file, content.text))
        content.kind = Kind::Read;
    else
        content.text.clear();
    ::close(file);
    return content;
}

bool replaceSettingsFile(const std::string& path, const QByteArray& text) {
    if (!QDir().mkpath(QFileInfo(toQString(path)).absolutePath()))
        return false;
    // Only an ordinary file, or the one a link leads to, is replaced: the writer refuses
    // anything else.
    return writeWholeFile(path, text.toStdString()) == WriteResult::Written;
}

} // namespace ui
