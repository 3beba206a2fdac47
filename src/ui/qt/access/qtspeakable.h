#pragma once

#include <QString>

namespace ui {

// A text as a screen reader is to say it, where a word or a pause serves for a sign that it
// would otherwise read out ("Klammer auf", "Doppelpunkt", "Anführungszeichen unten"):
// brackets and quotation marks go, a colon, a semicolon or a dash between words becomes a
// comma, and a hyphen between two words a blank. A minus sign before a number stays.
QString speakable(const QString& text);

} // namespace ui
