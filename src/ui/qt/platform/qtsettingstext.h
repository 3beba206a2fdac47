#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <map>

namespace ui {

// The remembered settings as the INI text of QSettings holds them, so that a file an earlier
// version of the program wrote is read as it was: each key ("Ansicht/Groesse") with its value
// as it stands after the "=". A value is kept as written, so that one the program never sets
// (a list, a variant of another program) goes back into the file unchanged.
using SettingsLines = std::map<QString, QByteArray>;

// The keys and values of the text; what is no setting (comments, lines without "=", garbage)
// counts for nothing. A key given twice takes its last value.
SettingsLines settingsOfIniText(QByteArrayView text);

// The whole text of a settings file: keys outside a group under "[General]", the others under
// their first part.
QByteArray iniTextOf(const SettingsLines& settings);

// A value as QSettings reads it as a string: quotes and escapes undone; empty for a list or a
// value of another type.
QString iniValueText(QByteArrayView written);

// A string value as QSettings writes it.
QByteArray iniWrittenValue(const QString& value);

} // namespace ui
