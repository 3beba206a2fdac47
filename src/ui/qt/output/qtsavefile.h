#pragma once

#include "ui/output.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The desktop's dialog for a file to save. The extension of the kind chosen is added to a
// name typed without one before the dialog asks whether to replace a file. The next dialog
// opens in the folder of the last file chosen.
class QtSaveDialog {
public:
    std::optional<SaveChoice> ask(const std::string& title, const std::string& suggestedName,
                                  const std::vector<FileType>& types);

private:
    QString folder_;
};

// Writes through a file beside the target that takes its place only once it is complete, so a
// failed write leaves the old file as it was.
WriteResult writeWholeFile(const std::string& path, const std::string& bytes);

} // namespace ui
