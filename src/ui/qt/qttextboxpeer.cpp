#include "qttextboxpeer.h"

#include "qtcontainerpeer.h"
#include "qtfocushook.h"
#include "qtlook.h"
#include "qtsurface.h"
#include "qttext.h"
#include "ui/events.h"
#include "ui/textbox.h"

#include <QLineEdit>

namespace ui {

namespace {

using LineEdit = Focusing<QLineEdit>;

LineEdit* makeWidget(QtContainerPeer& container) {
    return new LineEdit(container.surface());
}

QLineEdit& widgetOf(QWidget* widget) {
    return static_cast<LineEdit&>(*widget);
}

} // namespace

QtTextBoxPeer::QtTextBoxPeer(TextBox& box, QtContainerPeer& container, const TwipsScale& scale)
    : QtControlPeer(box, scale, makeWidget(container)), box_(box) {
    auto& edit = static_cast<LineEdit&>(*widget());
    edit.setFont(toQFont(box.font()));
    // The model holds the text to its maximum length, and only where the learner types: a text
    // set in code is taken whole, which QLineEdit's own limit would cut.
    showText();
    showSelection();
    relayFocus(edit);
    QObject::connect(&edit, &QLineEdit::textEdited, connections(),
                     [this](const QString& text) { learnerEdited(text); });
}

void QtTextBoxPeer::updateContent(Property property) {
    switch (property) {
    case Property::Text:
        if (showText())
            showSelection();
        break;
    case Property::Selection:
        showSelection();
        break;
    case Property::Font:
        widget()->setFont(toQFont(box_.font()));
        break;
    default:
        break;
    }
}

void QtTextBoxPeer::learnerEdited(const QString& text) {
    QPointer<QObject> alive(connections());
    const int caret = characterPosition(text, widgetOf(widget()).cursorPosition());
    TextBox& box = box_;
    deliverLearnerEvent([&box, &text, caret] { box.learnerEdit(toStdString(text), caret); });
    // The model may have refused the edit, or taken only part of it.
    if (alive && widget() && showText())
        showSelection();
}

bool QtTextBoxPeer::showText() {
    QLineEdit& edit = widgetOf(widget());
    const QString text = toQString(box_.text());
    if (edit.text() == text)
        return false;
    edit.setText(text);
    return true;
}

void QtTextBoxPeer::showSelection() {
    QLineEdit& edit = widgetOf(widget());
    const QString text = edit.text();
    const int start = utf16Position(text, box_.selStart());
    const int end = utf16Position(text, box_.selStart() + box_.selLength());
    if (end > start)
        edit.setSelection(start, end - start);
    else
        edit.setCursorPosition(start);
}

} // namespace ui
