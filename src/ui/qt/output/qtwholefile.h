#pragma once

#include "ui/output.h"

#include <string>

namespace ui {

// Writes through a file beside the target that takes its place only once every byte of it is
// written and flushed, so a failed write leaves the old file byte for byte. Only an ordinary
// file, or a new one, is written; a link is followed to the file it leads to and stays a link.
// A replaced file keeps its permissions. Nothing of a failed attempt is left beside it.
WriteResult writeWholeFile(const std::string& path, const std::string& bytes);

} // namespace ui
