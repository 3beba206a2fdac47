#include "ui/qt/platform/qtsettings.h"

#include "ui/qt/platform/qtsettingsfile.h"
#include "ui/qt/qttext.h"

#include <QStandardPaths>

namespace ui {

std::string settingsFileOf(const SettingsPlace& place) {
    const std::string folder =
        toStdString(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // Without a configuration folder nothing is kept.
    if (folder.empty())
        return {};
    const std::string organisation =
        place.organisation.empty() ? "Unknown Organization" : place.organisation;
    if (place.application.empty())
        return folder + '/' + organisation + ".conf";
    return folder + '/' + organisation + '/' + place.application + ".conf";
}

QtSettings::QtSettings(const SettingsPlace& place) {
    if (place.organisation.empty() && place.application.empty())
        return;
    file_ = settingsFileOf(place);
    if (file_.empty())
        return;
    const SettingsFileContent content = readSettingsFile(file_);
    mayReplace_ = content.kind != SettingsFileContent::Kind::LeftAlone;
    settings_ = settingsOfIniText(content.text);
}

std::string QtSettings::read(const std::string& key) const {
    const auto found = settings_.find(toQString(key));
    return found == settings_.end() ? std::string() : toStdString(iniValueText(found->second));
}

void QtSettings::write(const std::string& key, const std::string& value) {
    const QString name = toQString(key);
    const QString text = toQString(value);
    const auto found = settings_.find(name);
    if (found != settings_.end() && iniValueText(found->second) == text)
        return;
    settings_[name] = iniWrittenValue(text);
    // On the disk now: a program ended by a signal does not come back to write it. A write that
    // fails leaves the setting with the run.
    if (!file_.empty() && mayReplace_)
        replaceSettingsFile(file_, iniTextOf(settings_));
}

} // namespace ui
