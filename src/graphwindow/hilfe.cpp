// F1 in the graph window: the manual tells of this window under its own heading, within the
// topic of the program.
#include "catalog/catalog.h"
#include "frmgrafisch.h"
#include "ui/platform.h"

using catalog::tr;

void frmGrafisch::Form_Hilfetaste() {
    cdlHilfe.setHelpFile(ui::platform().helpFile());
    cdlHilfe.setHelpCommand(ui::kHelpKey);
    cdlHilfe.setHelpKey(tr("Das Grafikfenster"));
    cdlHilfe.showHelp();
}
