// "&Arbeitsblatt drucken…": the row as a worksheet for the class, an empty table with a line
// for each pass to be filled in by hand, and on a second page the solution, the row after
// each pass and what each pass cost, as the model of the sort plays it.
#include "catalog/catalog.h"
#include "frmzahlenreigen.h"
#include "ui/output.h"
#include "ui/platform.h"
#include "ui/text.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using catalog::tr;

// A pass as the solution shows it: the row after it, and its comparisons and exchanges.
struct Durchlaufergebnis {
    std::string reihe;
    std::int64_t vergleiche = 0;
    std::int64_t vertauschungen = 0;
};

// Every pass of the sort of `startreihe` in `modus`, as far as the sort goes; in the recursion
// each call's pass.
std::vector<Durchlaufergebnis> Loesung(const std::vector<std::string>& startreihe,
                                       bubblesort::Modus modus, const std::string& leer) {
    const auto anzahl = static_cast<std::int32_t>(startreihe.size());
    Sortierung sortierung(startreihe, modus, anzahl - 1);
    std::vector<Durchlaufergebnis> ergebnisse;
    std::int64_t vergleiche = 0, vertauschungen = 0;
    for (;;) {
        const bubblesort::Schritt schritt = sortierung.modell.naechsterSchritt();
        if (schritt.art == bubblesort::Schritt::Art::Ende)
            break;
        if (schritt.art != bubblesort::Schritt::Art::DurchlaufEndet)
            continue;
        const bubblesort::Bubblesort& modell = sortierung.modell;
        ergebnisse.push_back({sortierung.zeile(leer), modell.vergleiche() - vergleiche,
                              modell.vertauschungen() - vertauschungen});
        vergleiche = modell.vergleiche();
        vertauschungen = modell.vertauschungen();
    }
    return ergebnisse;
}

std::string Modusname(bubblesort::Modus modus) {
    switch (modus) {
    case bubblesort::Modus::Optimiert:
        return tr("optimiert");
    case bubblesort::Modus::Rekursiv:
        return tr("rekursiv");
    default:
        return tr("normal");
    }
}

// What the pupils are to do, in the words of the mode.
std::string Auftrag(bubblesort::Modus modus) {
    switch (modus) {
    case bubblesort::Modus::Optimiert:
        return tr("Im Modus \u201Eoptimiert\u201C h\u00F6rt Bubblesort nach dem ersten Durchlauf "
                  "ohne Vertauschung auf.");
    case bubblesort::Modus::Rekursiv:
        return tr("Im Modus \u201Erekursiv\u201C macht jeder Aufruf einen Durchlauf und ruft sich "
                  "dann f\u00FCr eine Zelle weniger auf.");
    default:
        return tr("Im Modus \u201Enormal\u201C macht Bubblesort bei n Zellen n \u2212 1 "
                  "Durchl\u00E4ufe.");
    }
}

std::vector<ui::TableColumn> Spalten() {
    return {{tr("Durchlauf"), ui::Alignment::Left},
            {tr("Reihe danach"), ui::Alignment::Left},
            {tr("Vergleiche"), ui::Alignment::Right},
            {tr("Vertauschungen"), ui::Alignment::Right}};
}

ui::PrintedPart Teil(ui::PrintedPart::Kind art, std::string text) {
    ui::PrintedPart teil;
    teil.kind = art;
    teil.text = std::move(text);
    return teil;
}

ui::PrintedPart Tabelle(ui::PrintedPart::Kind art, std::vector<std::vector<std::string>> zeilen) {
    ui::PrintedPart teil;
    teil.kind = art;
    teil.table.columns = Spalten();
    teil.table.rows = std::move(zeilen);
    // The row takes the room: by hand it is written wide.
    teil.columnPercents = {15, 50, 14, 21};
    return teil;
}

} // namespace

void frmZahlenreigen::ArbeitsblattEinrichten() {
    menDatenArbeitsblatt.setCaption(tr("&Arbeitsblatt drucken\u2026"));
    // Until the first row is taken over.
    menDatenArbeitsblatt.setEnabled(false);
    menDatenArbeitsblatt.onClick([this] { menDatenArbeitsblatt_Click(); });
}

ui::PrintedSheet frmZahlenreigen::Arbeitsblatt() const {
    // The row a sort has just sorted is the row of the lesson: the sheet takes it as it began.
    const std::vector<std::string> reihe =
        ReiheWieSortiert() ? lauf_.sortierung().startreihe() : ZeileDerZellen();
    const bubblesort::Modus modus = ModusDerKnoepfe();
    const std::string leer = tr("(leer)");
    const auto anzahl = static_cast<std::int32_t>(reihe.size());
    const std::string start = Sortierung(reihe, modus, anzahl - 1).zeile(leer);
    const std::vector<Durchlaufergebnis> loesung = Loesung(reihe, modus, leer);
    const std::string name = Modusname(modus);
    const std::string anfang = tr("Anfang");
    // The line of the table that sums the passes up.
    const std::string zusammen = tr("zusammen");

    ui::PrintedPage aufgabe;
    aufgabe.parts.push_back(
        Teil(ui::PrintedPart::Kind::Heading, tr("Zahlenreigen \u2013 Arbeitsblatt")));
    aufgabe.parts.push_back(Teil(ui::PrintedPart::Kind::Line,
                                 tr("Name: ______________________   Datum: ____________")));
    // %1$s the mode: normal, optimiert or rekursiv.
    aufgabe.parts.push_back(
        Teil(ui::PrintedPart::Kind::Line,
             tr("Sortiere diese Reihe mit Bubblesort im Modus \u201E%1$s\u201C:", {name})));
    aufgabe.parts.push_back(Teil(ui::PrintedPart::Kind::LargeLine, start));
    aufgabe.parts.push_back(Teil(ui::PrintedPart::Kind::Line, Auftrag(modus)));
    aufgabe.parts.push_back(
        Teil(ui::PrintedPart::Kind::Line,
             tr("Schreib nach jedem Durchlauf die Reihe auf und z\u00E4hl die Vergleiche und "
                "Vertauschungen des Durchlaufs.")));
    std::vector<std::vector<std::string>> leereZeilen{{anfang, start, "", ""}};
    for (std::size_t d = 1; d <= loesung.size(); ++d)
        leereZeilen.push_back({std::to_string(d), "", "", ""});
    leereZeilen.push_back({zusammen, "", "", ""});
    aufgabe.parts.push_back(Tabelle(ui::PrintedPart::Kind::TableToFillIn, std::move(leereZeilen)));

    ui::PrintedPage loesungsseite;
    loesungsseite.parts.push_back(Teil(ui::PrintedPart::Kind::Heading, tr("L\u00F6sung")));
    // %1$s the row, its values separated by blanks; %2$s the mode.
    loesungsseite.parts.push_back(
        Teil(ui::PrintedPart::Kind::Line,
             tr("Die Reihe %1$s im Modus \u201E%2$s\u201C:", {start, name})));
    std::vector<std::vector<std::string>> zeilen{{anfang, start, "", ""}};
    std::int64_t vergleiche = 0, vertauschungen = 0;
    for (std::size_t d = 0; d < loesung.size(); ++d) {
        const Durchlaufergebnis& durchlauf = loesung[d];
        zeilen.push_back({std::to_string(d + 1), durchlauf.reihe,
                          std::to_string(durchlauf.vergleiche),
                          std::to_string(durchlauf.vertauschungen)});
        vergleiche += durchlauf.vergleiche;
        vertauschungen += durchlauf.vertauschungen;
    }
    zeilen.push_back({zusammen, "", std::to_string(vergleiche), std::to_string(vertauschungen)});
    loesungsseite.parts.push_back(Tabelle(ui::PrintedPart::Kind::Table, std::move(zeilen)));
    if (modus == bubblesort::Modus::Optimiert && !loesung.empty())
        // %1$s the number of the last pass.
        loesungsseite.parts.push_back(
            Teil(ui::PrintedPart::Kind::Line, tr("Durchlauf %1$s vertauscht nichts: Die Reihe ist "
                                                 "sortiert, Bubblesort h\u00F6rt auf.",
                                                 {std::to_string(loesung.size())})));

    // The name of the print job and of the PDF file.
    return {tr("Zahlenreigen \u2013 Arbeitsblatt"), {std::move(aufgabe), std::move(loesungsseite)}};
}

void frmZahlenreigen::menDatenArbeitsblatt_Click() {
    ui::Platform& plattform = ui::platform();
    if (plattform.printSheet(Arbeitsblatt()) != ui::PrintResult::Failed)
        return;
    plattform.showMessage(tr("Das Arbeitsblatt konnte nicht gedruckt werden. Pr\u00FCfe den "
                             "Drucker oder den Namen der PDF-Datei."),
                          tr("Arbeitsblatt drucken"));
}
