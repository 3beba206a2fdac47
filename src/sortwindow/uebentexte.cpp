#include "uebentexte.h"

#include "catalog/catalog.h"

namespace uebentexte {

using catalog::tr;
using catalog::trn;

std::string FrageTauschen() {
    // The question to the learner at a pair of neighbours, with the buttons "&Ja" and "&Nein".
    return tr("Tauschen?");
}

std::string FrageNochEinDurchlauf() {
    // The question to the learner after a pass in the mode "optimiert".
    return tr("Noch ein Durchlauf?");
}

std::string Lob() {
    // A right answer or a right move by hand.
    return tr("Richtig!");
}

std::string Begruendung(const std::string& links, const std::string& rechts, bool tauschen) {
    if (tauschen)
        // A wrong answer to "Tauschen?": %1$s the left value, %2$s the right one, which bubble
        // sort exchanges.
        return tr("%1$s liegt hinter %2$s: Tausch", {links, rechts});
    // A wrong answer to "Tauschen?": %1$s the left value, %2$s the right one, which bubble sort
    // leaves as they are.
    return tr("%1$s liegt vor %2$s: kein Tausch", {links, rechts});
}

std::string BegruendungDurchlauf(bool getauscht) {
    if (getauscht)
        // A wrong "Nein" to "Noch ein Durchlauf?".
        return tr("Der Durchlauf hat getauscht: noch ein Durchlauf");
    // A wrong "Ja" to "Noch ein Durchlauf?".
    return tr("Der Durchlauf hat nichts getauscht: die Reihe ist sortiert");
}

std::string Antwortstand(std::int64_t richtig, std::int64_t gegeben) {
    // The answers of the learner so far: %1$s the right ones, %2$s all that were given.
    return trn("%1$s von %2$s richtig", "%1$s von %2$s richtig", gegeben,
               {std::to_string(richtig), std::to_string(gegeben)});
}

std::string UrteilText(const bubblesort::Urteil& urteil, const std::string& links,
                       const std::string& rechts, const std::string& fehlerLinks,
                       const std::string& fehlerRechts) {
    using Art = bubblesort::Urteil::Art;
    // The verdicts on a move by hand: %1$s and %2$s the pair at the marker, which bubble sort
    // compares now; %3$s and %4$s the pair the wrong move concerns.
    switch (urteil.art) {
    case Art::Richtig:
        return Lob();
    case Art::UnnoetigerTausch:
        // By hand: an exchange of a pair in order, %1$s before %2$s.
        return tr("Falsch: %1$s liegt vor %2$s, Bubblesort tauscht hier nicht", {links, rechts});
    case Art::FehlstandUebergangen:
        // By hand: "Weiter" at a pair out of order, %1$s after %2$s.
        return tr("Falsch: %1$s liegt hinter %2$s, Bubblesort tauscht die beiden", {links, rechts});
    case Art::AnderesPaar:
        // By hand: an exchange of %3$s and %4$s, while the marker stands at %1$s and %2$s.
        return tr("Falsch: Bubblesort vergleicht jetzt %1$s mit %2$s, nicht %3$s mit %4$s",
                  {links, rechts, fehlerLinks, fehlerRechts});
    case Art::DurchlaufZuFrueh:
        // By hand: the pass ended before its last pair; the marker stands at %1$s and %2$s.
        return tr("Zu früh: Der Durchlauf geht weiter, Bubblesort vergleicht jetzt %1$s mit %2$s",
                  {links, rechts});
    case Art::DurchlaufEndeBeiFehlstand:
        // By hand: the pass ended before its last pair, while %3$s and %4$s are out of order;
        // the marker stands at %1$s and %2$s.
        return tr("Zu früh: %3$s liegt noch hinter %4$s, Bubblesort vergleicht jetzt %1$s mit "
                  "%2$s",
                  {links, rechts, fehlerLinks, fehlerRechts});
    case Art::DurchlaufZuViel:
        // By hand: "Noch ein Durchlauf" in "optimiert" after a pass without exchange.
        return tr("Falsch: Der Durchlauf hat nichts getauscht, die Reihe ist sortiert");
    case Art::DurchlaufZuWenig:
        // By hand: "Fertig" in "optimiert" after a pass that exchanged.
        return tr("Falsch: Der Durchlauf hat getauscht, Bubblesort macht noch einen Durchlauf");
    case Art::DurchlaufIstZuEnde:
        // Bubble sort runs one more pass after a pass that exchanged.
        if (urteil.richtig == bubblesort::Zug::NochEinDurchlauf)
            // By hand in "optimiert": an exchange or "Weiter" after the last pair of a pass
            // that exchanged.
            return tr("Der Durchlauf ist zu Ende: Er hat getauscht, also folgt noch einer");
        // By hand in "optimiert": an exchange or "Weiter" after the last pair of a pass
        // without exchange.
        return tr("Der Durchlauf ist zu Ende: Er hat nichts getauscht, also ist die Reihe "
                  "sortiert");
    case Art::SchonSortiert:
        // By hand: a move after the end.
        return tr("Die Reihe ist schon sortiert");
    case Art::KeinPaar:
        // By hand: a cell moved where it has no neighbour.
        return tr("Dort steht kein Paar von Nachbarn");
    }
    return {};
}

std::string Fehlerstand(std::int64_t vergleiche, std::int64_t fehler) {
    // The counts of a sort by hand, "4 Vergleiche, 1 Fehler": %1$s the pairs compared, %2$s
    // the mistakes.
    return tr("%1$s, %2$s",
              {trn("%1$s Vergleich", "%1$s Vergleiche", vergleiche, {std::to_string(vergleiche)}),
               // The mistakes of a sort by hand.
               trn("%1$s Fehler", "%1$s Fehler", fehler, {std::to_string(fehler)})});
}

std::string Sortiert(std::int64_t fehler, std::int64_t vergleiche) {
    // The end of a sort by hand, "Sortiert! 2 Fehler in 15 Vergleichen": %1$s the mistakes
    // ("2 Fehler"), %2$s the number of pairs compared.
    return trn("Sortiert! %1$s in %2$s Vergleich", "Sortiert! %1$s in %2$s Vergleichen", vergleiche,
               {trn("%1$s Fehler", "%1$s Fehler", fehler, {std::to_string(fehler)}),
                std::to_string(vergleiche)});
}

} // namespace uebentexte
