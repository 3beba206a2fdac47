#pragma once

#include "types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// A kind of file the save dialog offers: "CSV-Datei" with the extension "csv".
struct FileType {
    std::string description;
    std::string extension;
};

// The file the learner chose in the save dialog, and which of the offered kinds was chosen
// with it.
struct SaveChoice {
    std::string path;
    std::size_t type = 0;
    bool operator==(const SaveChoice&) const = default;
};

// How writing a file ended. A file that cannot be written leaves whatever stood there before.
// NotAllowed also stands for a place that holds no ordinary file (a folder, a device, a pipe,
// a link that leads nowhere); NameTooLong for a name longer than the file system takes.
enum class WriteResult { Written, NotAllowed, NoSuchFolder, NameTooLong, Failed };

// A table as it goes to the printer: a title above it, then its columns and rows.
struct PrintedTable {
    std::string title;
    std::vector<TableColumn> columns;
    std::vector<std::vector<std::string>> rows;
    bool operator==(const PrintedTable&) const = default;
};

// A sheet as it goes to the printer: pages, each begun on a new sheet of paper, and on each
// its parts from top to bottom.
struct PrintedPart {
    enum class Kind {
        // A line in bold, larger than the text.
        Heading,
        Line,
        // A line in a large size, to be read at a glance: a row of values.
        LargeLine,
        // A table with its header row; its title, where it has one, stands above it.
        Table,
        // A table whose rows are left high enough to be filled in by hand.
        TableToFillIn
    };
    Kind kind = Kind::Line;
    // The text of a heading or a line.
    std::string text;
    PrintedTable table;
    // The share of the page's width each column of the table takes, in per cent; where none
    // is given, the columns take what their texts need.
    std::vector<int> columnPercents;
    bool operator==(const PrintedPart&) const = default;
};

struct PrintedPage {
    std::vector<PrintedPart> parts;
    bool operator==(const PrintedPage&) const = default;
};

struct PrintedSheet {
    // The name the print job or the PDF file carries.
    std::string title;
    std::vector<PrintedPage> pages;
    bool operator==(const PrintedSheet&) const = default;
};

enum class PrintResult { Printed, Cancelled, Failed };

} // namespace ui
