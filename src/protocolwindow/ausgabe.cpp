// The protocol copied, saved and printed. Nothing of it is lost when the file or the printer
// fails: the window keeps every line, and a message says what went wrong.
#include "catalog/catalog.h"
#include "frmprotokoll.h"
#include "ui/platform.h"
#include "ui/text.h"

#include <algorithm>
#include <cctype>
#include <string>

using catalog::tr;

namespace {

// The kinds a file can be saved as, in the order the dialog offers them.
enum Dateiart : std::size_t { kCsv = 0, kText = 1 };

std::string Kleingeschrieben(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Dateiname(const std::string& pfad) {
    const std::size_t strich = pfad.find_last_of('/');
    return strich == std::string::npos ? pfad : pfad.substr(strich + 1);
}

std::string Grund(ui::WriteResult ergebnis) {
    switch (ergebnis) {
    case ui::WriteResult::NotAllowed:
        return tr("In diesen Ordner oder in diese Datei darf nicht geschrieben werden.");
    case ui::WriteResult::NoSuchFolder:
        return tr("Den Ordner gibt es nicht.");
    case ui::WriteResult::NameTooLong:
        return tr("Der Name der Datei ist zu lang.");
    default:
        return tr("Der Datentr\u00E4ger ist voll oder nicht erreichbar.");
    }
}

// The name's own extension decides the kind; a name without one of these gets the chosen
// kind's.
void Festlegen(const ui::SaveChoice& wahl, std::string& pfad, std::size_t& art) {
    pfad = wahl.path;
    const std::string name = Dateiname(pfad);
    const std::size_t punkt = name.find_last_of('.');
    const std::string endung =
        punkt == std::string::npos ? std::string() : Kleingeschrieben(name.substr(punkt + 1));
    art = wahl.type == kText ? kText : kCsv;
    if (endung == "csv")
        art = kCsv;
    else if (endung == "txt")
        art = kText;
    else
        pfad += art == kText ? ".txt" : ".csv";
}

} // namespace

void frmProtokoll::cmdKopieren_Click() {
    ui::platform().setClipboardText(AlsTabulatortext(grdProtokoll));
    // Nothing on the screen changes: a listener hears that it worked.
    grdProtokoll.announce(tr("Protokoll kopiert"));
}

void frmProtokoll::cmdSpeichern_Click() {
    ui::Platform& plattform = ui::platform();
    // The title of the save dialog and of its message.
    const std::string titel = tr("Protokoll speichern");
    // The name the dialog suggests; its extension stays "csv".
    std::string vorschlag = tr("Protokoll.csv");
    std::string pfad;
    std::size_t art = kCsv;
    for (;;) {
        const auto wahl = plattform.chooseFileToSave(
            titel, vorschlag,
            {{tr("CSV-Datei, durch Semikolon getrennt"), "csv"}, {tr("Textdatei"), "txt"}});
        if (!wahl)
            return;
        Festlegen(*wahl, pfad, art);
        // Asked about the name written, extension and all: the dialog knew only the one typed.
        if (!plattform.somethingStandsAt(pfad) ||
            // %1$s the name of the file, without its folder.
            plattform.askYesNo(
                tr("Die Datei \u201E%1$s\u201C gibt es schon. Ersetzen?", {Dateiname(pfad)}),
                titel))
            break;
        // Not replaced: the dialog comes again with the name typed.
        vorschlag = Dateiname(wahl->path);
    }

    const ui::WriteResult ergebnis =
        plattform.writeFile(pfad, art == kText ? AlsText(grdProtokoll) : AlsCsv(grdProtokoll));
    if (ergebnis == ui::WriteResult::Written) {
        // %1$s the name of the file, without its folder.
        grdProtokoll.announce(tr("gespeichert: %1$s", {Dateiname(pfad)}));
        return;
    }
    // %1$s the name of the file.
    plattform.showMessage(tr("Das Protokoll konnte nicht in die Datei \u201E%1$s\u201C "
                             "gespeichert werden.",
                             {Dateiname(pfad)}) +
                              ui::kLineBreak + Grund(ergebnis) + ui::kLineBreak + ui::kLineBreak +
                              tr("Das Protokoll bleibt vollst\u00E4ndig erhalten. W\u00E4hle "
                                 "einen anderen Ordner oder Namen."),
                          titel);
}

void frmProtokoll::cmdDrucken_Click() {
    // The heading of the printed pages.
    ui::PrintedTable blatt{tr("Zahlenreigen \u2013 Protokoll"), grdProtokoll.columns(),
                           grdProtokoll.rows()};
    ui::Platform& plattform = ui::platform();
    if (plattform.printTable(blatt) != ui::PrintResult::Failed)
        return;
    plattform.showMessage(tr("Das Protokoll konnte nicht gedruckt werden. Pr\u00FCfe den "
                             "Drucker oder den Namen der PDF-Datei.") +
                              ui::kLineBreak + ui::kLineBreak +
                              tr("Das Protokoll bleibt vollst\u00E4ndig erhalten."),
                          tr("Protokoll drucken"));
}
