#include "ui/qt/platform/qtsettings.h"

#include "ui/qt/qttext.h"

#include <QSettings>

namespace ui {

std::string QtSettings::read(const std::string& key) const {
    if (!kept()) {
        const auto found = forTheRun_.find(key);
        return found == forTheRun_.end() ? std::string() : found->second;
    }
    const QSettings settings(toQString(place_.organisation), toQString(place_.application));
    return toStdString(settings.value(toQString(key)).toString());
}

void QtSettings::write(const std::string& key, const std::string& value) {
    if (!kept()) {
        forTheRun_[key] = value;
        return;
    }
    QSettings settings(toQString(place_.organisation), toQString(place_.application));
    settings.setValue(toQString(key), toQString(value));
    // On the disk now: a program ended by a signal does not come back to write it.
    settings.sync();
}

} // namespace ui
