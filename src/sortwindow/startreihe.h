#pragma once

#include "ui/types.h"

#include <string>
#include <vector>

class frmZahlenreigen;

// The row as a sort began, and the mode it runs in: together they fix the whole sort, every
// comparison and exchange (the speed changes only its time). With them, what the row and the
// panels showed then, so that the sort run again from here shows the same at every step.
struct Startreihe {
    // Every cell's caption, from the left.
    std::vector<std::string> zeile;

    // The mode as its controls stood: what the drivers read, and what the learner sees of it.
    struct Modus {
        bool normal = true;
        int kasten = 0; // "&Rekursiv"
        bool rekursiv = false;
        bool kastenSichtbar = true;
        bool tauschSichtbar = false;
        bool markeNormal = true, markeOptimiert = false, markeRekursiv = false;
        bool rekursivWaehlbar = true; // the menu entry "&Rekursiv"
    } modus;

    // What the sort changes as it goes, as it stood before the first step.
    struct Zelle {
        ui::Color farbe;
        float links, oben;
        std::string beschreibung;
    };
    std::vector<Zelle> zellen;
    std::string info, tausch, titel;
    struct {
        float links, oben;
        std::string beschriftung;
        bool sichtbar;
    } vergleich;
    struct {
        float links, breite;
        bool sichtbar;
        std::string beschreibung;
    } banner;

    static Startreihe merken(const frmZahlenreigen& fenster);
    // The window as the sort found it, the mode controls included.
    void zurueckholen(frmZahlenreigen& fenster) const;
};
