#pragma once

#include "ui/output.h"
#include "ui/qt/output/qtwholefile.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The desktop's dialog for a file to save. The extension of the kind chosen is added to a
// name typed without one. It never asks whether to replace a file: the caller, which may add
// an extension of its own, asks about the name it writes. The next dialog opens in the folder
// of the last file chosen.
class QtSaveDialog {
public:
    std::optional<SaveChoice> ask(const std::string& title, const std::string& suggestedName,
                                  const std::vector<FileType>& types);

private:
    QString folder_;
};

} // namespace ui
