#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace ui {

// A text for a search that ignores case the German way: capitals become small letters, "ß",
// "ẞ" and "ss" become alike, and an umlaut is one letter whether it is written as one character
// or as a letter and a combining mark. Where given, origins gets for each character of the result
// the index of the character of the text it comes from, and one more entry for the end.
QString foldGerman(QStringView text, std::vector<qsizetype>* origins = nullptr);

} // namespace ui
