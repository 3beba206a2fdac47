// The protocol as text for the clipboard, for a spreadsheet and for reading.
#include "frmprotokoll.h"
#include "ui/text.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using Zeile = ui::Table::Row;

// The headers first, then every row.
std::vector<Zeile> Zeilen(const ui::Table& tabelle) {
    std::vector<Zeile> zeilen;
    Zeile kopf;
    for (const ui::TableColumn& spalte : tabelle.columns())
        kopf.push_back(spalte.header);
    // The header row goes in even when the table has no rows, so the result is never empty;
    // AlsText relies on this when it takes front().
    zeilen.push_back(std::move(kopf));
    zeilen.insert(zeilen.end(), tabelle.rows().begin(), tabelle.rows().end());
    return zeilen;
}

// A tab or a line break would start a new cell or row where the text has none.
std::string OhneTrenner(std::string feld) {
    // Each separator becomes one blank, so a CR LF pair leaves two and the length in bytes stays
    // the same.
    std::replace_if(
        feld.begin(), feld.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return feld;
}

// Quotes inside a quoted field are doubled: 5" comes out as "5""".
std::string CsvFeld(const std::string& feld) {
    // The test for empty comes first because front() and back() are undefined on an empty string.
    const bool quoten = feld.find_first_of(";\"\r\n") != std::string::npos ||
                        (!feld.empty() && (feld.front() == ' ' || feld.back() == ' '));
    if (!quoten)
        return feld;
    std::string gequotet = "\"";
    for (char c : feld) {
        if (c == '"')
            gequotet += '"';
        gequotet += c;
    }
    return gequotet + '"';
}

std::string Fuellung(std::size_t breite, const std::string& text) {
    const std::size_t laenge = ui::characterCount(text);
    // The sizes are unsigned: without the comparison, a text wider than the column would wrap
    // round to a huge count.
    return std::string(breite > laenge ? breite - laenge : 0, ' ');
}

} // namespace

std::string AlsTabulatortext(const ui::Table& tabelle) {
    std::string text;
    for (const Zeile& zeile : Zeilen(tabelle)) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i)
                text += '\t';
            text += OhneTrenner(zeile[i]);
        }
        text += '\n';
    }
    return text;
}

std::string AlsCsv(const ui::Table& tabelle) {
    std::string text = "\xEF\xBB\xBF";
    for (const Zeile& zeile : Zeilen(tabelle)) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i)
                text += ';';
            // Line breaks inside a field survive here, held by the quotes, while the other two
            // forms turn them into blanks.
            text += CsvFeld(zeile[i]);
        }
        text += "\r\n";
    }
    return text;
}

std::string AlsText(const ui::Table& tabelle) {
    const std::vector<Zeile> zeilen = Zeilen(tabelle);
    const std::vector<ui::TableColumn>& spalten = tabelle.columns();
    // Widths are measured on the cleaned text that setze writes, headers included; cells beyond
    // the last column count for nothing.
    std::vector<std::size_t> breiten(spalten.size(), 0);
    for (const Zeile& zeile : zeilen)
        for (std::size_t i = 0; i < zeile.size() && i < breiten.size(); ++i)
            breiten[i] = std::max(breiten[i], ui::characterCount(OhneTrenner(zeile[i])));

    auto setze = [&](const Zeile& zeile) {
        std::string text;
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            // A row shorter than the columns is filled up with empty fields.
            const std::string feld = i < zeile.size() ? OhneTrenner(zeile[i]) : std::string();
            if (i)
                text += "  ";
            if (spalten[i].alignment == ui::Alignment::Right)
                text += Fuellung(breiten[i], feld) + feld;
            else
                text += feld + Fuellung(breiten[i], feld);
        }
        // On a line of blanks alone, find_last_not_of gives npos, and adding 1 wraps to 0, so the
        // whole line is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        return text + '\n';
    };

    std::string text = setze(zeilen.front());
    Zeile linie;
    // Widths of 3 and 5 give "---  -----", since setze adds the same gaps as in the rows.
    for (std::size_t breite : breiten)
        linie.push_back(std::string(breite, '-'));
    text += setze(linie);
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        text += setze(zeilen[i]);
    return text;
}
