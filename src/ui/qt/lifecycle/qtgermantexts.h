#pragma once

namespace ui {

// Qt's own texts (the context menu of an entry box, its shortcuts, standard buttons) in
// German, as the program's are, under any locale. After the QApplication is made; without
// Qt's translations installed they stay as Qt wrote them.
void useQtsGermanTexts();

} // namespace ui
