// The rows a lesson is built on: in order, the other way round, one pair out of place, the
// smallest value last and the largest first. A prepared row comes in as "&Neue Daten" brings
// random numbers, with the count as it is.
#include "farben.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace modZahlenreigen;

std::vector<std::string> frmZahlenreigen::BeispielWerte(Beispiel beispiel, std::int32_t anzahl) {
    // Ascending and easy to follow by hand: 10000, 18000, 26000, ...
    std::vector<std::string> werte;
    for (std::int32_t i = 0; i < anzahl; ++i)
        werte.push_back(std::to_string(10000 + 8000 * i));
    switch (beispiel) {
    case Beispiel::Aufsteigend:
        break;
    case Beispiel::Absteigend:
        std::reverse(werte.begin(), werte.end());
        break;
    case Beispiel::LetzteZweiVertauscht:
        if (werte.size() >= 2)
            std::swap(werte[werte.size() - 2], werte.back());
        break;
    case Beispiel::KleinsterHinten:
        std::rotate(werte.begin(), werte.begin() + (werte.empty() ? 0 : 1), werte.end());
        break;
    case Beispiel::GroessterVorn:
        std::rotate(werte.rbegin(), werte.rbegin() + (werte.empty() ? 0 : 1), werte.rend());
        break;
    }
    return werte;
}

// The same steps as "&Neue Daten" with "Zufallszahlen" once the count is known: the prepared
// values go into the cells, and "&Ok" takes them over.
void frmZahlenreigen::menDatenBeispiel_Click(Beispiel beispiel) {
    if (!optZufall.value())
        optZufall.setValue(true);
    NeueDatenVorbereiten();
    ZellenAufIhrePlaetze();
    const std::vector<std::string> werte = BeispielWerte(beispiel, einstellungen.Anzahl);
    for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
        lblEl(i).setCaption(werte[static_cast<std::size_t>(i - 1)]);
        lblEl(i).setBackColor(Palette().zelle);
        lblEl(i).setAccessibleDescription("");
    }
    show();
    lblSortiert.setVisible(false);
}
