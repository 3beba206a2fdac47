#pragma once

#include <QLabel>

namespace ui {

// The viewer's message line beside its buttons. A message longer than the room it has is cut
// with "…" where it is drawn: the window keeps its size, whatever word was searched for, and
// the label's text, as a screen reader reads it, stays the whole message.
class HelpStatusLine : public QLabel {
public:
    explicit HelpStatusLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
