#pragma once

#include "ui/qt/platform/qtsettingstext.h"

#include <string>

namespace ui {

// Where the program keeps what it remembers from one run to the next: the organisation and
// application QSettings filed it under, in the user's configuration folder ($XDG_CONFIG_HOME,
// else ~/.config). Without names nothing outlives the run.
struct SettingsPlace {
    std::string organisation;
    std::string application;
};

// The file of the place, as QSettings named it: "organisation/application.conf"; empty where
// the user has no configuration folder.
std::string settingsFileOf(const SettingsPlace& place);

// The remembered settings of the real platform, in the file QSettings kept them in. The file is
// read once, at the start, and written whole at each change, without a lock: two programs
// running at once each write all they know, and the last to write wins.
class QtSettings {
public:
    explicit QtSettings(const SettingsPlace& place);

    // Empty when it was never kept.
    std::string read(const std::string& key) const;
    void write(const std::string& key, const std::string& value);

private:
    // Empty where there is no place to keep them: they stay with the run.
    std::string file_;
    // A file that was not read (a FIFO, a device, too large) is never replaced either.
    bool mayReplace_ = false;
    SettingsLines settings_;
};

} // namespace ui
