#pragma once

#include "platform.h"

#include <cstdint>
#include <string>

namespace ui {

// The invisible helper through which a window opens the help viewer: set the file, the
// command and the context, then ShowHelp.
class CommonDialog {
public:
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string file) { helpFile_ = std::move(file); }
    int helpCommand() const { return helpCommand_; }
    void setHelpCommand(int command) { helpCommand_ = command; }
    std::int32_t helpContext() const { return helpContext_; }
    void setHelpContext(std::int32_t context) { helpContext_ = context; }
    // The heading kHelpKey looks for.
    const std::string& helpKey() const { return helpKey_; }
    void setHelpKey(std::string key) { helpKey_ = std::move(key); }
    void showHelp() const { platform().showHelp(helpFile_, helpCommand_, helpContext_, helpKey_); }

private:
    std::string helpFile_;
    int helpCommand_ = 0;
    std::int32_t helpContext_ = 0;
    std::string helpKey_;
};

} // namespace ui
