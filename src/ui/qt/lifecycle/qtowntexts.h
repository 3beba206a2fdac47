#pragma once

#include <string>

namespace ui {

// Qt's own texts (the context menu of an entry box, its shortcuts, standard buttons) in the
// program's language, from Qt's translations qtbase_<language>: German for a language they
// do not have, so that Qt never speaks another language than the program; none for English,
// the language Qt is written in. After the QApplication is made; without Qt's translations
// installed they stay as Qt wrote them.
void useQtsTexts(const std::string& language);

} // namespace ui
