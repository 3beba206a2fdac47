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

enum class PrintResult { Printed, Cancelled, Failed };

} // namespace ui
