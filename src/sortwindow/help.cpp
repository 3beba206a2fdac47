// The help menu: each entry opens the manual beside the program at its own topic, or at the
// list of all topics; F1 opens the topic of the window.
#include "frmzahlenreigen.h"
#include "ui/platform.h"

namespace {

constexpr std::int32_t kWasIstBubblesort = 100;
constexpr std::int32_t kDasProgramm = 110;
constexpr std::int32_t kUeber = 200;

} // namespace

void frmZahlenreigen::menHilfeBubblesort_Click() {
    cdlHilfe.setHelpFile(ui::platform().helpFile());
    cdlHilfe.setHelpCommand(ui::kHelpContext);
    cdlHilfe.setHelpContext(kWasIstBubblesort);
    cdlHilfe.showHelp();
}

void frmZahlenreigen::menHilfeInhalt_Click() {
    cdlHilfe.setHelpFile(ui::platform().helpFile());
    cdlHilfe.setHelpContext(kWasIstBubblesort);
    cdlHilfe.setHelpCommand(ui::kHelpFinder);
    cdlHilfe.showHelp();
}

void frmZahlenreigen::menHilfeThemenProgramm_Click() {
    cdlHilfe.setHelpFile(ui::platform().helpFile());
    cdlHilfe.setHelpCommand(ui::kHelpContext);
    cdlHilfe.setHelpContext(kDasProgramm);
    cdlHilfe.showHelp();
}

// The program's topic begins with this window.
void frmZahlenreigen::Form_Hilfetaste() {
    menHilfeThemenProgramm_Click();
}

void frmZahlenreigen::menHilfeUeber_Click() {
    cdlHilfe.setHelpFile(ui::platform().helpFile());
    cdlHilfe.setHelpCommand(ui::kHelpContext);
    cdlHilfe.setHelpContext(kUeber);
    cdlHilfe.showHelp();
}
