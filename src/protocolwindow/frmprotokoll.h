#pragma once

#include "catalog/catalog.h"
#include "protokollant.h"
#include "ui/commandbutton.h"
#include "ui/commondialog.h"
#include "ui/form.h"
#include "ui/table.h"

#include <string>
#include <vector>

// The protocol of a lesson: every sort of the row pass by pass and every run of the bars, as
// a table that can be copied, saved and printed. It keeps its lines from the start of the
// program, whether it is shown or not, and stays open beside the other windows.
class frmProtokoll : public ui::Form, public Protokollant {
public:
    // The window's caption, shown as tr(kTitel).
    static constexpr const char* kTitel = catalog::marked("Protokoll");
    // Its client area as it is made.
    static constexpr float kInnenbreite = 12900;
    static constexpr float kInnenhoehe = 5400;
    // The least that is still of use: the three buttons side by side, and over them a table of
    // 1260 twips, its header and three rows, each a line of 9.75 points (15 pixels) and 6.
    static constexpr float kKleinsteBreite = 4245;
    static constexpr float kKleinsteHoehe = 1920;

    // Comes up beside `nachbar` until it is opened from another window.
    explicit frmProtokoll(const ui::Form& nachbar);

    ui::Table grdProtokoll{*this, "grdProtokoll"};
    ui::CommandButton cmdKopieren{*this, "cmdKopieren"};
    ui::CommandButton cmdSpeichern{*this, "cmdSpeichern"};
    ui::CommandButton cmdDrucken{*this, "cmdDrucken"};
    ui::CommonDialog cdlHilfe;

    void Eintragen(Protokollzeile zeile) override;
    // Shows the window beside `von`, no larger than the screen; one already open comes to the
    // front.
    void Oeffnen(const ui::Form& von) override;
    // The window as large as it is made, or as the screen has room for at the size it is shown
    // at beside the window it belongs to: the table gives up what the room lacks, the buttons
    // stay below it. Where no side leaves room for its least useful size, it comes as large as
    // the screen lets it and covers where it covers the least.
    void Einpassen();
    std::size_t Zeilenzahl() const { return grdProtokoll.rows().size(); }
    // Writes the line at this place, counted from 0, anew; a place past the last line is none.
    void Ersetzen(std::size_t zeile, Protokollzeile neu);
    // Takes back the lines at these places, counted from 0.
    void Austragen(std::vector<std::size_t> zeilen);

    void cmdKopieren_Click();
    void cmdSpeichern_Click();
    void cmdDrucken_Click();
    // F1: the manual at the heading of the protocol.
    void Form_Hilfetaste();

private:
    void layOutControls();
    void wireReactions();
    // The three buttons need lines to work on.
    void KnoepfeFreigeben();
};

// The protocol's forms outside the window. Each line is a row, the first the headers.
// Tab-separated, as a spreadsheet takes a pasted table.
std::string AlsTabulatortext(const ui::Table& tabelle);
// UTF-8 with its byte order mark, fields separated by ";", lines by CR LF, as German
// spreadsheets read it; a field that holds a ";", a quote, a line break or blanks at an end is
// quoted.
std::string AlsCsv(const ui::Table& tabelle);
// Plain text in columns as wide as their widest entry, two blanks apart, numbers flush right,
// a rule under the headers; lines end in LF.
std::string AlsText(const ui::Table& tabelle);
