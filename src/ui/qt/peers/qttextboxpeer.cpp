#include "ui/qt/peers/qttextboxpeer.h"

#include "ui/events.h"
#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtfocushook.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/qttext.h"
#include "ui/text.h"
#include "ui/textbox.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QValidator>
#include <functional>
#include <utility>

namespace ui {

namespace {

// A line edit whose selection is the model's after every gesture that brings it the focus.
// QLineEdit puts the caret where a click lands, after the focus has arrived (or, on a window
// the click activates, before); the box's own focus reaction decides instead.
class LineEdit : public Focusing<QLineEdit> {
public:
    using Focusing::Focusing;

    std::function<void()> showModelSelection;
    // While the focus arrives, and through the click that brought it, the selection the widget
    // makes is not the learner's.
    bool keepsTheModelsSelection() const { return arriving_ || focusCameWithClick_; }
    // While a screen reader listens, the selection waits until Qt has told it of the focus:
    // Qt does so only after this widget's focus reaction, and a reader that hears of the
    // selection first takes the box over without saying its name or role.
    bool selectsAfterTheFocusIsTold() const { return arriving_ && QAccessible::isActive(); }

protected:
    void focusInEvent(QFocusEvent* event) override {
        focusCameWithClick_ = event->reason() == Qt::MouseFocusReason || buttonDown_;
        arriving_ = true;
        // The model decides the selection; Qt would select all on Tab at once.
        const Qt::FocusReason reason = event->reason();
        if (selectsAfterTheFocusIsTold() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason)) {
            QFocusEvent arrival(QEvent::FocusIn, Qt::OtherFocusReason);
            Focusing::focusInEvent(&arrival);
        } else {
            Focusing::focusInEvent(event);
        }
        restoreSelection();
        arriving_ = false;
    }
    void mousePressEvent(QMouseEvent* event) override {
        buttonDown_ = true;
        QLineEdit::mousePressEvent(event);
        if (focusCameWithClick_)
            restoreSelection();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // The click that brought the focus does not drag a selection of its own.
        if (!focusCameWithClick_)
            QLineEdit::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        buttonDown_ = false;
        if (focusCameWithClick_)
            restoreSelection();
        focusCameWithClick_ = false;
    }

private:
    void restoreSelection() {
        if (auto show = showModelSelection)
            show();
    }

    bool buttonDown_ = false;
    bool arriving_ = false;
    bool focusCameWithClick_ = false;
};

// The box's maximum length, kept by the widget: a key or a paste that would overfill the box
// is refused whole. QLineEdit's own limit would cut a paste short and count UTF-16 units.
class LengthLimit : public QValidator {
public:
    LengthLimit(const TextBox& box, QObject* parent) : QValidator(parent), box_(box) {}

    State validate(QString& input, int&) const override {
        // Counted as the model will take it: a pasted line break is one blank.
        return box_.admitsLearnerText(asOneLine(toStdString(input))) ? Acceptable : Invalid;
    }

private:
    const TextBox& box_;
};

LineEdit* makeWidget(QtContainerPeer& container) {
    return new LineEdit(container.surface());
}

LineEdit& widgetOf(QWidget* widget) {
    return static_cast<LineEdit&>(*widget);
}

} // namespace

QtTextBoxPeer::QtTextBoxPeer(TextBox& box, QtContainerPeer& container, const TwipsScale& scale)
    : QtControlPeer(box, scale, makeWidget(container)), box_(box) {
    LineEdit& edit = widgetOf(widget());
    edit.setFont(shownFont(box.font()));
    showText();
    showSelection();
    edit.setValidator(new LengthLimit(box, &edit));
    relayFocus(edit);
    edit.showModelSelection = [this] { showSelection(); };
    QObject::connect(&edit, &QLineEdit::textEdited, connections(),
                     [this](const QString& text) { learnerEdited(text); });
    QObject::connect(&edit, &QLineEdit::selectionChanged, connections(),
                     [this] { learnerSelected(); });
    QObject::connect(&edit, &QLineEdit::cursorPositionChanged, connections(),
                     [this] { learnerSelected(); });
}

QtTextBoxPeer::~QtTextBoxPeer() {
    if (QWidget* widget = this->widget()) {
        LineEdit& edit = widgetOf(widget);
        edit.showModelSelection = nullptr;
        // The box may be going too: the focus it loses from here on asks nothing of it.
        QValidator* limit = const_cast<QValidator*>(edit.validator());
        edit.setValidator(nullptr);
        delete limit;
    }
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
        widget()->setFont(shownFont(box_.font()));
        break;
    default:
        break;
    }
}

void QtTextBoxPeer::learnerEdited(const QString& text) {
    QPointer<QObject> alive(connections());
    const int caret = characterPosition(text, widgetOf(widget()).cursorPosition());
    TextBox& box = box_;
    // By value: an edit that comes while the program sleeps is handed on at the next yield.
    deliverLearnerEvent(
        [&box, typed = toStdString(text), caret] { box.learnerEdit(typed, caret); });
    // The model may have refused the edit.
    if (alive && widget() && showText())
        showSelection();
}

void QtTextBoxPeer::learnerSelected() {
    if (showing_ || !widget())
        return;
    const LineEdit& edit = widgetOf(widget());
    if (edit.keepsTheModelsSelection())
        return;
    const QString text = edit.text();
    // An edit the model has yet to take; it brings the caret along.
    if (text != toQString(box_.text()))
        return;
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int end = edit.hasSelectedText() ? edit.selectionEnd() : start;
    const int first = characterPosition(text, start);
    box_.learnerSelect(first, characterPosition(text, end) - first);
}

bool QtTextBoxPeer::showText() {
    QLineEdit& edit = widgetOf(widget());
    const QString text = toQString(box_.text());
    if (edit.text() == text)
        return false;
    const bool wasShowing = std::exchange(showing_, true);
    edit.setText(text);
    showing_ = wasShowing;
    return true;
}

void QtTextBoxPeer::showSelection() {
    LineEdit& edit = widgetOf(widget());
    if (edit.selectsAfterTheFocusIsTold()) {
        QTimer::singleShot(0, connections(), [this] {
            if (widget())
                showSelection();
        });
        return;
    }
    const QString text = edit.text();
    const int start = utf16Position(text, box_.selStart());
    const int end = utf16Position(text, box_.selStart() + box_.selLength());
    const bool wasShowing = std::exchange(showing_, true);
    if (end > start)
        edit.setSelection(start, end - start);
    else
        edit.setCursorPosition(start);
    showing_ = wasShowing;
}

} // namespace ui
