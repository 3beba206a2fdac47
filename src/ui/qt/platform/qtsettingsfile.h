#pragma once

#include <QByteArray>
#include <string>

namespace ui {

// The largest settings file that is read: a few keys take some dozens of bytes.
constexpr qsizetype kLargestSettingsFile = 64 * 1024;

// What the start finds at the settings file's place. Only a regular file (or one a link leads
// to) of at most kLargestSettingsFile bytes is read, without waiting for a writer; anything
// else (a FIFO, a device, a folder, a dangling link, a larger or unreadable file) is left alone,
// never read, never replaced.
struct SettingsFileContent {
    enum class Kind { Absent, Read, LeftAlone };
    Kind kind = Kind::Absent;
    QByteArray text;
};

SettingsFileContent readSettingsFile(const std::string& path);

// Puts the text in the file's place whole, its folders made where they are missing: where the
// place holds a regular file, or a link to one (the file it leads to takes the text and the
// link stays), or nothing. No lock is taken and none waited for.
bool replaceSettingsFile(const std::string& path, const QByteArray& text);

} // namespace ui
