#pragma once

#include <QString>
#include <string>

namespace ui {

QString toQString(const std::string& text);
std::string toStdString(const QString& text);

// A caption or prompt with its "\r\n" line breaks as the widgets break lines.
QString withLineBreaks(const std::string& text);

// The model counts characters (code points); Qt counts UTF-16 units.
int utf16Position(const QString& text, int characters);
int characterPosition(const QString& text, int utf16Position);

} // namespace ui
