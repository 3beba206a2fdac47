// The sorting mode: the options "normal" and "optimiert" and the box "&Rekursiv".
#include "catalog/catalog.h"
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
    ModusAnsagen();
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
    ModusAnsagen();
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
    ModusAnsagen();
}

// A closed menu shows nothing of the choice, and an entry may switch to the other mode: a
// listener hears the mode the next sort runs in.
void frmZahlenreigen::ModusAnsagen() {
    switch (ModusDerKnoepfe()) {
    case bubblesort::Modus::Optimiert:
        lblInfo.announce(catalog::tr("optimiert"));
        break;
    case bubblesort::Modus::Rekursiv:
        lblInfo.announce(catalog::tr("rekursiv"));
        break;
    default:
        lblInfo.announce(catalog::tr("normal"));
        break;
    }
}
