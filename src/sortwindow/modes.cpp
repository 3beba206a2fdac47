// The sorting mode: the options "normal" and "optimiert" and the box "&Rekursiv".
#include "frmzahlenreigen.h"

void frmZahlenreigen::chkRekursiv_Click() {
    if (chkRekursiv.value() == ui::CheckBox::Checked) {
        optNormal.setValue(true);
        optOptimiert.setEnabled(false);
        Rekursiv = true;
    } else {
        optOptimiert.setEnabled(true);
        Rekursiv = false;
    }
}

void frmZahlenreigen::optNormal_Click() {
    lblTausch.setVisible(false);
    menDatenSortmodusNormal.setChecked(optNormal.value());
    menDatenSortmodusOptimiert.setChecked(optOptimiert.value());
    chkRekursiv.setValue(ui::CheckBox::Unchecked);
    chkRekursiv.setVisible(true);
}

void frmZahlenreigen::optOptimiert_Click() {
    lblTausch.setVisible(true);
    lblTausch.setCaption("");
    menDatenSortmodusNormal.setChecked(optNormal.value());
    menDatenSortmodusOptimiert.setChecked(optOptimiert.value());
    chkRekursiv.setValue(ui::CheckBox::Unchecked);
    chkRekursiv.setVisible(false);
}
