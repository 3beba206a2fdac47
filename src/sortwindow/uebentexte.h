#pragma once

#include "bubblesort/handsortierung.h"

#include <cstdint>
#include <string>

// The words of the two exercises, "&Vorhersage" and "&Selbst sortieren": the questions, the
// feedback and the counts. The values are the cells' texts as they are shown.
namespace uebentexte {

// The question at a pair, after "Vergleiche A mit B".
std::string FrageTauschen();
// "optimiert", after a pass.
std::string FrageNochEinDurchlauf();
// A right answer or move.
std::string Lob();
// Why bubble sort exchanges the pair or not: "84068 liegt vor 24101: kein Tausch".
std::string Begruendung(const std::string& links, const std::string& rechts, bool tauschen);
// Why bubble sort runs one more pass or ends, after a pass that exchanged or not.
std::string BegruendungDurchlauf(bool getauscht);
// The answers so far: "9 von 11 richtig".
std::string Antwortstand(std::int64_t richtig, std::int64_t gegeben);

// The verdict on a move by hand, with the values of the pair at the marker (links, rechts) and
// of the pair the wrong move concerns (fehlerLinks, fehlerRechts), "" where the verdict names
// no such pair.
std::string UrteilText(const bubblesort::Urteil& urteil, const std::string& links,
                       const std::string& rechts, const std::string& fehlerLinks,
                       const std::string& fehlerRechts);
// The counts of a sort by hand as it goes: "4 Vergleiche, 1 Fehler".
std::string Fehlerstand(std::int64_t vergleiche, std::int64_t fehler);
// At the end: "Sortiert! 2 Fehler in 15 Vergleichen".
std::string Sortiert(std::int64_t fehler, std::int64_t vergleiche);

} // namespace uebentexte
