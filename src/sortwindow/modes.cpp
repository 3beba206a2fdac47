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

// Each entry switches the mode on every click, also the one that is checked.
void frmZahlenreigen::menDatenSortmodusNormal_Click() {
    menDatenSortmodusNormal.setChecked(!menDatenSortmodusNormal.checked());
    menDatenSortmodusOptimiert.setChecked(!menDatenSortmodusNormal.checked());
    optNormal.setValue(menDatenSortmodusNormal.checked());
    optOptimiert.setValue(menDatenSortmodusOptimiert.checked());
    menDatenSortmodusRekursiv.setEnabled(menDatenSortmodusNormal.checked());
}

void frmZahlenreigen::menDatenSortmodusOptimiert_Click() {
    menDatenSortmodusOptimiert.setChecked(!menDatenSortmodusOptimiert.checked());
    menDatenSortmodusNormal.setChecked(!menDatenSortmodusOptimiert.checked());
    optNormal.setValue(menDatenSortmodusNormal.checked());
    optOptimiert.setValue(menDatenSortmodusOptimiert.checked());
    if (menDatenSortmodusOptimiert.checked()) {
        menDatenSortmodusRekursiv.setChecked(false);
        menDatenSortmodusRekursiv.setEnabled(false);
    } else {
        menDatenSortmodusRekursiv.setEnabled(true);
    }
}

// The mark of the entry is a record of its own: neither the box nor the options touch it.
void frmZahlenreigen::menDatenSortmodusRekursiv_Click() {
    menDatenSortmodusRekursiv.setChecked(!menDatenSortmodusRekursiv.checked());
    if (menDatenSortmodusRekursiv.checked()) {
        chkRekursiv.setValue(ui::CheckBox::Checked);
        optNormal.setValue(true);
    } else {
        chkRekursiv.setValue(ui::CheckBox::Unchecked);
    }
}
