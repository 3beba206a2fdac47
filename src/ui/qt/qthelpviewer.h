#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <cstdint>
#include <string>

namespace ui {

// For now a small window that names the help file, the command and the topic that were asked
// for; it does not read the file.
class QtHelpViewer {
public:
    QtHelpViewer() = default;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;
    ~QtHelpViewer();

    void show(const std::string& file, int command, std::int32_t context);

private:
    QPointer<QDialog> window_;
    QPointer<QLabel> text_;
};

} // namespace ui
