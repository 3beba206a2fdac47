#pragma once

#include <map>
#include <string>

namespace ui {

// Where the program keeps what it remembers from one run to the next: the organisation and
// application that QSettings files it under. Without names nothing outlives the run.
struct SettingsPlace {
    std::string organisation;
    std::string application;
};

// The remembered settings of the real platform, as QSettings keeps them for the user.
class QtSettings {
public:
    explicit QtSettings(SettingsPlace place) : place_(std::move(place)) {}

    // Empty when it was never kept.
    std::string read(const std::string& key) const;
    void write(const std::string& key, const std::string& value);

private:
    bool kept() const { return !place_.organisation.empty() || !place_.application.empty(); }

    SettingsPlace place_;
    // For the run alone, where there is no place to keep them.
    std::map<std::string, std::string> forTheRun_;
};

} // namespace ui
