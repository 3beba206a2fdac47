// F1 in the protocol: the manual tells of it under its own heading, within the topic of the
// program.
#include "catalog/catalog.h"
#include "frmprotokoll.h"
#include "ui/platform.h"

using catalog::tr;

void frmProtokoll::Form_Hilfetaste() {
    cdlHilfe.setHelpFile(ui::platform().helpFile());
    cdlHilfe.setHelpCommand(ui::kHelpKey);
    cdlHilfe.setHelpKey(tr("Das Protokoll"));
    cdlHilfe.showHelp();
}
